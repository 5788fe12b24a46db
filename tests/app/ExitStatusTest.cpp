// The exit status the program hands the system.  The program's application
// class runs through the framework's entry point, as the program's own main
// runs it, in a stand-in host installation: the configuration store the
// program really opens (~/.Pelora with HOME set to a folder of the test's
// own on Linux, the current user's Pelora key in the registry on Windows) and
// this program's own folder as the program folder.  Message boxes are
// answered with OK and the wizard is cancelled, as a user would.
//   exit_status_test refused|wizard|version
// Each case runs alone in its process, since the framework starts once per
// process; ctest keeps the Windows cases apart, as they share the registry key.
#include "app/ImportApp.h"
#include "support/TestPlatform.h"
#include "wizard/ImportWizard.h"

#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace
{

struct Expected
{
    const char* scenario;
    int status;
    int boxes;
    int wizards;
};

const Expected expectations[] = {
    {"refused", 1, 1, 0},
    {"wizard", 0, 0, 1},
    {"version", 0, 0, 0},
};

class Answers : public wxModalDialogHook
{
public:
    int boxes = 0;
    int wizards = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<ImportWizard*>(dialog))
        {
            ++wizards;
            return wxID_CANCEL;
        }
        if (dynamic_cast<wxMessageDialog*>(dialog))
        {
            ++boxes;
            return wxID_OK;
        }
        std::fprintf(stderr, "unexpected dialog \"%s\"\n", static_cast<const char*>(dialog->GetTitle().utf8_str()));
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

std::string Folder(const char* path)
{
    const std::string text(path);
    const std::string::size_type end = text.find_last_of("/\\");
    return end == std::string::npos ? std::string(".") : text.substr(0, end);
}

} // namespace

int main(int argc, char** argv)
{
    const Expected* expected = nullptr;
    for (const Expected& e : expectations)
        if (argc == 2 && std::string(argv[1]) == e.scenario)
            expected = &e;
    if (!expected)
    {
        std::fprintf(stderr, "usage: exit_status_test refused|wizard|version\n");
        return 2;
    }
    const std::string scenario = expected->scenario;
    const std::string catalogue = Folder(argv[0]) + "/stars.db";
    std::remove(catalogue.c_str());
    const bool configured = scenario == "wizard"
                                ? TestPlatform::LayOutProgramsStore("2.0") && std::ofstream(catalogue).good()
                                : TestPlatform::LayOutProgramsStore("1.1.4");
    if (!configured)
    {
        std::fprintf(stderr, "cannot lay out the stand-in host\n");
        return 2;
    }

    Answers answers;
    answers.Register();
    int programArgc = scenario == "version" ? 2 : 1;
    char version[] = "--version";
    char* programArgv[] = {argv[0], version, nullptr};
    if (scenario != "version")
        programArgv[1] = nullptr;
    wxApp::SetInstance(new ImportApp);
    const int status = wxEntry(programArgc, programArgv);
    answers.Unregister();
    TestPlatform::RemoveProgramsStore();
    std::remove(catalogue.c_str());

    std::printf("%s: exit status %d, %d message box(es), %d wizard(s)\n", scenario.c_str(), status, answers.boxes,
                answers.wizards);
    const bool passed =
        status == expected->status && answers.boxes == expected->boxes && answers.wizards == expected->wizards;
    if (!passed)
        std::printf("FAILED: expected exit status %d, %d message box(es), %d wizard(s)\n", expected->status,
                    expected->boxes, expected->wizards);
    return passed ? 0 : 1;
}
