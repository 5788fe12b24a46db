#include "ShownMessageBox.h"

#include <wx/msgdlg.h>

int ShownMessageBox::Enter(wxDialog* dialog)
{
    // The test main refuses every dialog but one of this name; any other kind
    // of dialog would wait for a click that never comes.
    if (!seen && dynamic_cast<wxMessageDialog*>(dialog))
        dialog->SetName("modal-under-test");
    return wxID_NONE;
}
