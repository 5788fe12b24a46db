// The main of the help window's GUI test.  It differs from tests/GuiTestMain
// in one point: the help window must be shown beside a dialog that really
// runs modally, so a dialog named "modal-under-test" is let through; every
// other modal dialog, and every framework assertion, fails the test.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include <cstdio>
#include <string>

namespace
{
class HelpTestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void FailOnAssertion(const wxString& file, int line, const wxString& func, const wxString& cond,
                     const wxString& msg)
{
    const std::string where(file.utf8_str());
    ADD_FAILURE_AT(where.c_str(), line) << "wx assertion in " << func.utf8_str() << ": "
                                        << cond.utf8_str() << " " << msg.utf8_str();
}

class OnlyTheDialogUnderTest : public wxModalDialogHook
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
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new HelpTestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        fprintf(stderr, "cannot start the window system\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailOnAssertion);
    OnlyTheDialogUnderTest hook;
    hook.Register();

    const int result = RUN_ALL_TESTS();

    hook.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
