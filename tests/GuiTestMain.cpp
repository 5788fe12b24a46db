// The main of every GUI test program: starts the framework without entering
// its event loop, sends its log to stderr, and turns every framework
// assertion -- an unexpected modal dialog among them -- into a test failure.
#include "AssertionFailure.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include <cstdio>

namespace
{

class GuiTestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// Answers a modal dialog that no test expected, so that no test ever waits
// for a click; a test that expects dialogs registers its own hook, which is
// asked first.  A dialog the test itself names "modal-under-test" really runs
// modally (the help window is tested beside one, a native message box is
// looked at while it shows); the test ends it.
class UnexpectedDialogHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        if (dialog->GetName() == "modal-under-test")
            return wxID_NONE;
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().utf8_str() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        fprintf(stderr, "cannot start the window system\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailOnAssertion);
    UnexpectedDialogHook unexpected;
    unexpected.Register();

    const int result = RUN_ALL_TESTS();

    unexpected.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
