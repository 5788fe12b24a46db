#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>

#include <string>

namespace
{
// An assertion of the framework would show a dialog; here it fails the test.
class HelpTestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
    void OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond,
                         const wxChar* msg) override
    {
        ADD_FAILURE() << "wxWidgets assertion: " << wxString(cond) << " " << wxString(msg)
                      << " in " << wxString(func) << " at " << wxString(file) << ":" << line;
    }
};
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new HelpTestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 1;
    int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
