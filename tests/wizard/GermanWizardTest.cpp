#include "ExpectMessage.h"
#include "RecordingViewer.h"
#include "TestHost.h"
#include "WizardDriver.h"

#include "app/HostConfig.h"
#include "app/Startup.h"
#include "wizard/ImportWizard.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <string>

namespace
{

std::string Label(wxWindow* window)
{
    return window ? window->GetLabel().utf8_string() : std::string("(missing)");
}

// The source file is UTF-8 and the test runs under the C locale, which
// cannot convert these texts implicitly.
wxString German(const char* text)
{
    return wxString::FromUTF8(text);
}

// The first static text of the page shown.
std::string Prompt(ImportWizard& wizard)
{
    for (wxWindow* child : wizard.GetCurrentPage()->GetChildren())
    {
        if (wxStaticText* text = dynamic_cast<wxStaticText*>(child))
            return text->GetLabelText().utf8_string();
    }
    return "(no text)";
}

// A host whose language file is deutsch.lng, with the German catalogue that
// the build puts into the program folder, started as the program starts and
// run under the C locale: the texts come from the catalogue alone, the
// framework's button labels included.
TEST(GermanWizardTest, PagesMessagesAndHelpFileComeFromTheHostLanguageCatalogue)
{
    setenv("LC_ALL", "C", 1);
    const char* builtProgram = std::getenv("PELGATH_PROGRAM_DIR");
    ASSERT_NE(builtProgram, nullptr) << "run through ctest";
    const wxString catalogue = wxString(builtProgram) + "/deutsch.mo";
    ASSERT_TRUE(wxFileExists(catalogue)) << catalogue;

    TestHost host("deutsch.lng");
    ASSERT_TRUE(wxCopyFile(catalogue, host.ProgramFolder() + "/deutsch.mo"));
    host.WriteProgramFile("stars.db", "");
    host.WriteSource("ABCCumulative.txt", "");
    RecordingViewer viewer;
    hostConfig->SetHelpViewer(&viewer);

    WizardDriver driver([&](ImportWizard& wizard) {
        EXPECT_EQ(Prompt(wizard), "Wählen Sie, aus welchem Beobachtungserfassungsprogramm\n"
                                  "Sie die Datenbank importieren möchten.");
        EXPECT_EQ(Label(wizard.FindWindow(wxID_FORWARD)), "&Weiter >");
        EXPECT_EQ(Label(wizard.FindWindow(wxID_BACKWARD)), "< &Zurück");
        wxTEST_DIALOG(WizardDriver::Press(wizard, wxID_FORWARD),
                      ExpectMessage(German("Wählen Sie ein Format aus der Liste unten."),
                                    German("Importformat wählen"), wxICON_EXCLAMATION));
        WizardDriver::Press(wizard, wxID_HELP);

        dynamic_cast<wxListBox*>(wizard.GetCurrentPage()->FindWindow("listBox"))->SetSelection(1);
        WizardDriver::Press(wizard, wxID_FORWARD);
        ASSERT_EQ(WizardDriver::PageNumber(wizard), 2);
        EXPECT_EQ(Prompt(wizard), "Wählen Sie einen Ordner, der die zu importierenden\n"
                                  "Beobachtungen enthält");
        wxTEST_DIALOG(WizardDriver::Press(wizard, wxID_FORWARD),
                      ExpectMessage(German("Wählen Sie einen Ordner mit Beobachtungen im gewählten Format."),
                                    German("Ordner wählen"), wxICON_EXCLAMATION));
        for (wxWindow* child : wizard.GetCurrentPage()->GetChildren())
        {
            if (wxTextCtrl* field = dynamic_cast<wxTextCtrl*>(child))
                field->SetValue(host.SourceFolder());
        }
        WizardDriver::Press(wizard, wxID_FORWARD);
        WizardDriver::Press(wizard, wxID_FORWARD);
        ASSERT_EQ(WizardDriver::PageNumber(wizard), 4);
        EXPECT_EQ(Label(wizard.FindWindow(wxID_FORWARD)), "&Importieren");
        EXPECT_EQ(Prompt(wizard), "Die Beobachtungen werden mit folgenden Einstellungen importiert:\n\n"
                                  "Format: PCObs 1.2-1.4\nOrdner: " + host.SourceFolder().utf8_string()
                                  + "\nBeobachter: ABC");
        wxTEST_DIALOG(WizardDriver::Press(wizard, wxID_FORWARD),
                      ExpectMessage("Der Import war erfolgreich. Anzahl der importierten "
                                    "Beobachtungen: 0",
                                    "Message", wxICON_INFORMATION));
    });
    Startup(*hostConfig).Run(host.ProgramFolder());

    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(driver.Result(), wxID_OK);
    EXPECT_EQ(viewer.shown, std::vector<std::string>{
        (host.ProgramFolder() + "/pelgath_de.chm|index.html").utf8_string()});
    HostConfig::SetBuiltinText(102, wxString());
}

} // namespace
