#ifndef PELGATH_TESTS_WIZARDDRIVER_H
#define PELGATH_TESTS_WIZARDDRIVER_H

#include <wx/modalhook.h>

#include <functional>

class ImportWizard;
class wxWindow;
class wxWizard;

// Takes the place of the user for the one wizard that start-up runs: when the
// wizard would become modal, the script drives it page by page instead, and
// the wizard's own result is returned.  Any other dialog that reaches this
// hook was not expected by the test and is refused.
class WizardDriver : public wxModalDialogHook
{
public:
    using Script = std::function<void(ImportWizard& wizard)>;

    explicit WizardDriver(Script script);
    ~WizardDriver() override;

    bool Ran() const { return ran; }
    // The wizard's return code after the script: wxID_OK when it finished,
    // wxID_CANCEL when cancelled, 0 when the script left it open.
    int Result() const { return result; }

    // Presses one of the wizard's buttons (wxID_FORWARD, wxID_BACKWARD,
    // wxID_CANCEL, wxID_HELP) as a click does.
    static void Press(wxWizard& wizard, int buttonId);
    // 1 for the first page of the chain, and so on.
    static int PageNumber(wxWizard& wizard);
    // From the format page to the import page: the format at this position
    // of the list, the folder typed in, the observers as the page selects
    // them.
    static void ForwardToImportPage(wxWizard& wizard, int formatPosition, const wxString& folder);
    // Runs an event loop of its own for a while, as a modal loop would: keys
    // reach a window's mnemonics only through a loop's handling of dialog
    // messages, and GTK lays out and answers in its loop.
    static void RunEventsFor(int milliseconds);
    // Makes the window the active one, as a click on it does (no window
    // manager here does it for a window that shows).
    static void Activate(wxWindow& window);

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    Script script;
    bool ran = false;
    int result = 0;
};

#endif
