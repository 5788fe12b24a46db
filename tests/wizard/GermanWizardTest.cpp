/*
 * Runs the import wizard under the German catalogue and compares its labels, prompts, message
 * boxes and check report with translations looked up while it runs. Each test prepares a host with
 * deutsch.lng and the built deutsch.mo, creates a WizardDriver whose script plays the user, and
 * then calls Startup::Run, during which the script is executed. The expectations inside a script
 * are thus evaluated within Run, and the ones after it establish that the script ran and how the
 * wizard ended. German() is called from within the scripts, while the wizard is up.
 */
#include "ExpectCheckDialog.h"
#include "ExpectFileChooser.h"
#include "ExpectMessage.h"
#include "RecordingViewer.h"
#include "SourceData.h"
#include "WizardDriver.h"
#include "support/FileBytes.h"
#include "support/FixtureFolder.h"
#include "support/TestHost.h"
#include "support/TestPlatform.h"

#include "app/HelpDisplay.h"
#include "app/Startup.h"
#include "host/HostConfig.h"
#include "wizard/ImportWizard.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <string>

namespace
{

// What the loaded catalogues make of an English text; the test fails where
// they leave it English, so every text checked is shown translated.
wxString German(const char* english)
{
    // wxGetTranslation hands back its argument when the catalogues have no entry, so equality with
    // the English text means that the translation is missing.
    const wxString translated = wxGetTranslation(english);
    EXPECT_NE(translated, english) << english;
    return translated;
}

// The first static text of the page shown.
wxString Prompt(ImportWizard& wizard)
{
    // Children are listed in the order they were created, and GetLabelText drops the mnemonic
    // marks, so the result compares with plain text.
    for (wxWindow* child : wizard.GetCurrentPage()->GetChildren())
    {
        if (wxStaticText* text = dynamic_cast<wxStaticText*>(child))
            return text->GetLabelText();
    }
    // A page without a static text fails the caller's comparison with this string instead of
    // needing a null check.
    return "(no text)";
}

// A host whose language file is deutsch.lng, with the German catalogue that
// the build puts into the program folder, started as the program starts and
// run under the C locale: the texts come from the catalogue alone, the
// framework's button labels included.
TEST(GermanWizardTest, PagesMessagesAndHelpFileComeFromTheHostLanguageCatalogue)
{
    // On POSIX systems LC_ALL overrides the other locale variables, so it is set before anything
    // is started that might ask for the locale.
    wxSetEnv("LC_ALL", "C");
    TestHost host(TestHost::Options{"deutsch.lng", wxString()});
    HelpDisplay help(host.Config());
    // Without the catalogue every German() below would fail, so the test stops here with the one
    // reason that matters.
    ASSERT_TRUE(host.CopyBuiltProgramFile("deutsch.mo"));
    host.WriteProgramFile("stars.db", "");
    // The file's name alone gets the folder accepted and yields the observer ABC; its empty
    // content is why the import at the end counts 0.
    host.WriteSource("ABCCumulative.txt", "");
    RecordingViewer viewer;
    help.SetHelpViewer(&viewer);
    // Filled by the script, where the translation can be looked up, and needed after Run to build
    // the viewer's expected entry.
    wxString helpFile;

    // The driver hooks itself in when constructed, so it has to exist before Run is called. The
    // script holds references to locals of this test, which outlive it.
    WizardDriver driver([&](ImportWizard& wizard) {
        helpFile = German("pelgath_en.chm");
        // The English text is the lookup key: it must equal the program's own literal character
        // for character, line break included, or no translation is found.
        EXPECT_EQ(Prompt(wizard), German("Select which kind of observation entry program's\n"
                                         "database do You want to import."));
        EXPECT_EQ(wizard.FindWindow(wxID_FORWARD)->GetLabel(), German("&Next >"));
        EXPECT_EQ(wizard.FindWindow(wxID_BACKWARD)->GetLabel(), German("< &Back"));
        EXPECT_EQ(wizard.FindWindow(wxID_CANCEL)->GetLabel(), German("&Cancel"));
        // Nothing is selected in the list yet, so the move is refused and the wizard is still on
        // the format page for the steps below.
        wxTEST_DIALOG(WizardDriver::Press(wizard, wxID_FORWARD),
                      ExpectMessage(German("Select a format from the list below."), German("Select import format"),
                                    wxICON_EXCLAMATION));
        WizardDriver::Press(wizard, wxID_HELP);

        // Position 1 is PCObs, as the summary on the last page confirms with "PCObs 1.2-1.4".
        dynamic_cast<wxListBox*>(wizard.GetCurrentPage()->FindWindow("listBox"))->SetSelection(1);
        WizardDriver::Press(wizard, wxID_FORWARD);
        ASSERT_EQ(WizardDriver::PageNumber(wizard), 2);
        EXPECT_EQ(Prompt(wizard), German("Select a directory which contains observations\n"
                                         "needed to import"));
        wxTEST_DIALOG(WizardDriver::Press(wizard, wxID_FORWARD),
                      ExpectMessage(German("Select a folder containing observations of selected "
                                           "format to import."),
                                    German("Select folder"), wxICON_EXCLAMATION));
        for (wxWindow* child : wizard.GetCurrentPage()->GetChildren())
        {
            if (wxTextCtrl* field = dynamic_cast<wxTextCtrl*>(child))
                field->SetValue(host.SourceFolder());
        }
        WizardDriver::Press(wizard, wxID_FORWARD);
        EXPECT_EQ(Prompt(wizard), German("Select an observer whose observations will be imported\n"
                                         "(if more than one observers are shown)."));
        // The observer page comes with its entries selected, so it can be left without a choice;
        // ABC then turns up in the summary.
        WizardDriver::Press(wizard, wxID_FORWARD);
        ASSERT_EQ(WizardDriver::PageNumber(wizard), 4);
        EXPECT_EQ(wizard.FindWindow(wxID_FORWARD)->GetLabel(), German("&Import"));
        // The pattern is translated first and filled afterwards, so the translation has to keep
        // the three %s in the order format, folder, observers.
        EXPECT_EQ(Prompt(wizard), wxString::Format(German("Observertions will be imported with the following "
                                                          "options:\n\nFormat: %s\nFolder: %s\nObservers: %s"),
                                                   "PCObs 1.2-1.4", host.SourceFolder(), "ABC"));
        wxTEST_DIALOG(WizardDriver::Press(wizard, wxID_FORWARD),
                      ExpectMessage(wxString::Format(German("Import was successfull. Number of "
                                                            "imported observations: %d"),
                                                     0),
                                    "Message", wxICON_INFORMATION));
    });
    Startup(host.Installation(), help).Run(host.ProgramFolder());

    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(driver.Result(), wxID_OK);
    // Help was pressed once, so exactly one entry is expected: the translated file name within the
    // program folder, then the topic.
    EXPECT_EQ(viewer.shown, std::vector<std::string>{
                                (host.ProgramFolder() + wxFILE_SEP_PATH + helpFile + "|index.html").utf8_string()});
    // The text is set through a static function and would outlast this test's HelpDisplay, so it
    // is emptied for the tests that follow.
    HelpDisplay::SetBuiltinText(102, wxString());
}

// The skip box, and the count's second paragraph when it left something out.
TEST(GermanWizardTest, SkipBoxAndWhatItLeftOutAreTranslated)
{
    wxSetEnv("LC_ALL", "C");
    TestHost host(TestHost::Options{"deutsch.lng", wxString()});
    HelpDisplay help(host.Config());
    ASSERT_TRUE(host.CopyBuiltProgramFile("deutsch.mo"));
    host.WriteProgramFile("stars.db", "");
    const std::string line = SourceData::PcobsLine("R CYG", "2451234.5", "10.2", "ABC");
    // Two header lines, then the same observation twice. The first copy is imported and the second
    // then counts as already stored, which gives the 1 and 1 expected below.
    host.WriteSource("ABCCumulative.txt", "h\nh\n" + line + line);

    WizardDriver driver([&](ImportWizard& wizard) {
        WizardDriver::ForwardToImportPage(wizard, 1, host.SourceFolder());
        wxCheckBox* box = nullptr;
        for (wxWindow* child : wizard.GetCurrentPage()->GetChildren())
        {
            if (wxCheckBox* found = dynamic_cast<wxCheckBox*>(child))
                box = found;
        }
        // A failed ASSERT here leaves just the script. The wizard is then still open, so Result()
        // is 0 and the check after Run fails too.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetLabel(), German("&Skip observations that are already in the observation files"));
        box->SetValue(true);
        // The two sentences are separate catalogue entries, translated one by one and joined by a
        // blank line.
        const wxString count =
            wxString::Format(German("Import was successfull. Number of imported observations: %d"), 1) + "\n\n"
            + wxString::Format(
                German("%d observations were already in the observation files and were not imported again."), 1);
        wxTEST_DIALOG(WizardDriver::Press(wizard, wxID_FORWARD), ExpectMessage(count, "Message", wxICON_INFORMATION));
    });
    Startup(host.Installation(), help).Run(host.ProgramFolder());

    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(driver.Result(), wxID_OK);
}

// The Check button pressed with its German mnemonic, on the wizard as it
// shows: the dialog, its buttons and the report's headers are German, the
// report is saved in the system's code page, and Escape closes the dialog.
TEST(GermanWizardTest, CheckIsPressedWithItsMnemonicAndSpeaksGerman)
{
    wxSetEnv("LC_ALL", "C");
    TestHost host(TestHost::Options{"deutsch.lng", wxString()});
    HelpDisplay help(host.Config());
    ASSERT_TRUE(host.CopyBuiltProgramFile("deutsch.mo"));
    host.WriteProgramFile("stars.db", "");
    host.WriteSource("ABCCumulative.txt", "h\nh\n" + SourceData::PcobsLine("R CYG", "2451234.5", "10.2", "ABC"));
    FixtureFolder saves;
    const wxString savedTo = saves.File("check.txt");

    WizardDriver driver([&](ImportWizard& wizard) {
        WizardDriver::ForwardToImportPage(wizard, 1, host.SourceFolder());
        wxWindow* page = wizard.GetCurrentPage();
        wxButton* check = nullptr;
        for (wxWindow* child : page->GetChildren())
        {
            wxButton* button = dynamic_cast<wxButton*>(child);
            if (button && button->GetLabel() == German("&Check..."))
                check = button;
        }
        // The pointer serves to prove that the button is there under its German label; the press
        // itself comes from the keyboard further down.
        ASSERT_NE(check, nullptr);
        // A mnemonic that none of the page's and the wizard's other labels has.
        EXPECT_EQ(German("&Check...").Mid(German("&Check...").Find('&') + 1, 1), "P");

        // Set by the dialog's callback: it ends the wait after the key press and proves that the
        // dialog was really looked at.
        bool shown = false;
        wxString report;
        const auto lookAtTheDialog = [&](CheckDialog& dialog) {
            shown = true;
            EXPECT_EQ(dialog.GetTitle(), German("Check of the import"));
            report = ExpectCheckDialog::Report(dialog)->GetValue();
            // The file chooser opens while the check dialog is still being handled, so its
            // expectation is nested inside the outer one.
            wxTEST_DIALOG(ExpectCheckDialog::Press(ExpectCheckDialog::Button(dialog, German("&Save..."))),
                          ExpectFileChooser(German("Save the check of the import"), savedTo));
            EXPECT_NE(ExpectCheckDialog::Button(dialog, German("&Close")), nullptr);
            // The hook answers in place of the modal display, so the dialog is not on the screen
            // by itself. Without Show the final check for a hidden dialog would prove nothing.
            dialog.Show();
            // The key as the dialog's window takes it, before any control.
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            escape.SetEventObject(&dialog);
            dialog.GetEventHandler()->ProcessEvent(escape);
            // Waits at most 20 times 100 ms, about two seconds, and stops as soon as the dialog is
            // gone.
            for (int i = 0; i < 20 && dialog.IsShown(); ++i)
                WizardDriver::RunEventsFor(100);
            EXPECT_FALSE(dialog.IsShown()) << "Escape closes the dialog";
        };
        // Simulated keys go to the active window of the desktop, so the wizard must really be
        // shown and clicked before Alt+P is sent.
        wizard.Show();
        wizard.Raise();
        WizardDriver::Activate(*page->GetChildren().front());
        // Waiting belongs inside the tested block: the key arrives through the event loop, and the
        // dialog has to open while its expectation is in force.
        wxTEST_DIALOG(
            {
                wxUIActionSimulator().Char('p', wxMOD_ALT);
                for (int i = 0; i < 20 && !shown; ++i)
                    WizardDriver::RunEventsFor(100);
            },
            ExpectCheckDialog(lookAtTheDialog));
        EXPECT_TRUE(shown);
        for (const char* header : {"Pelgath check", "Observer", "Already stored", "Observation file", "Total"})
            EXPECT_NE(report.Find(German(header)), wxNOT_FOUND) << header;
        // The control separates lines with "\n" alone, while the saved file has the system's line
        // ends, so these are put in before the bytes are compared.
        wxString lines = report;
        lines.Replace("\n", TestPlatform::LineEnd());
        EXPECT_EQ(FileBytes(PathBytes(savedTo)), TestPlatform::TextFileBytes(lines));

        // The count of 1 shows that the check stored nothing: the observation is still new to the
        // import.
        wxTEST_DIALOG(WizardDriver::Press(wizard, wxID_FORWARD),
                      ExpectMessage(wxString::Format(German("Import was successfull. Number of "
                                                            "imported observations: %d"),
                                                     1),
                                    "Message", wxICON_INFORMATION));
    });
    Startup(host.Installation(), help).Run(host.ProgramFolder());

    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(driver.Result(), wxID_OK);
}

} // namespace
