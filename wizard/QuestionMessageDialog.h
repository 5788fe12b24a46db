#ifndef PELGATH_QUESTIONMESSAGEDIALOG_H
#define PELGATH_QUESTIONMESSAGEDIALOG_H

#include <wx/msgdlg.h>

// A message box with an OK button and the question icon: the host program's
// box for an error that ends an import run.  Windows shows the framework's
// message boxes as task dialogs, which have no question icon, so there it is
// the system's classic message box (QuestionMessageDialogWindows.cpp); GTK
// shows the framework's own (QuestionMessageDialogGtk.cpp).
class QuestionMessageDialog : public wxMessageDialog
{
public:
    QuestionMessageDialog(wxWindow* parent, const wxString& message, const wxString& caption);

    int ShowModal() override;
};

#endif
