#include "wizard/QuestionMessageDialog.h"

// GTK's message box shows the question icon.
int QuestionMessageDialog::ShowModal()
{
    return wxMessageDialog::ShowModal();
}
