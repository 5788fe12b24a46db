#include "ShownMessageBox.h"

// GTK's message box is a dialog of the framework's, with no window of the
// system's own to look at.
bool ShownMessageBox::Available()
{
    return false;
}

ShownMessageBox::ShownMessageBox() = default;

ShownMessageBox::~ShownMessageBox() = default;

void ShownMessageBox::Inspect()
{
}
