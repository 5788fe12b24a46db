/*
 * Runs whole imports on a host set to German and compares the dialogs, and in one test the list of
 * rejected observations, with the German texts. Each test first fills the host's folders, then
 * makes a WizardDriver with a function that walks the wizard, and last calls Startup, during which
 * that function runs. The expected texts are looked up inside that function, while the program is
 * up, and ExpectRejection and ExpectMessage hold the dialogs against them.
 */
#include "ExpectMessage.h"
#include "ExpectRejection.h"
#include "SourceData.h"
#include "WizardDriver.h"
#include "support/FileBytes.h"
#include "support/TestHost.h"
#include "support/TestPlatform.h"
#include "support/ValtEszFixture.h"

#include "app/HelpDisplay.h"
#include "app/Startup.h"
#include "host/HostConfig.h"
#include "wizard/ImportWizard.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <string>

namespace V = ValtEszFixture;

namespace
{

// The list is a text file of the system.
std::string ListBytes(const wxString& text)
{
    return TestPlatform::TextFileBytes(text);
}

// Gives the translation in force at the time of the call. wxGetTranslation hands back its argument
// when it finds none, so without the check an untranslated box would match an untranslated
// expectation and the test would pass.
wxString German(const char* english)
{
    const wxString translated = wxGetTranslation(english);
    EXPECT_NE(translated, english) << english;
    return translated;
}

// A German host, started as the program starts, imports VALT_ESZ data whose
// stars its catalogue lacks: the rejection box, its check box and the reasons
// in the list of rejected observations are German.
TEST(GermanRejectionTest, TheBoxAndTheListSpeakTheHostsLanguage)
{
    // LC_ALL outranks LANG and the other LC_ variables, so the German seen here comes from the
    // host's language file and not from the locale the tests run in.
    wxSetEnv("LC_ALL", "C");
    TestHost host(TestHost::Options{"deutsch.lng", wxString()});
    HelpDisplay help(host.Config());
    ASSERT_TRUE(host.CopyBuiltProgramFile("deutsch.mo"));
    // The data reach each of the two reasons once. The designation 9999+99 is not in the star
    // table, so the first observation cannot be identified. The second, 0018+38, is found there as
    // S AND, but the catalogue holds only R AND.
    host.WriteProgramFile("stars.db", SourceData::CatalogueEntry("R AND"));
    host.WriteSource("C_cszot.dbf", V::StarTable(V::Star("S", "AND", "0018+38")));
    host.WriteSource("c_eszl.dbf", V::ObservationTable(V::Observation("51234.5", ' ', "9.0", "9999+99", "ABC")
                                                       + V::Observation("51234.6", ' ', "9.1", "0018+38", "ABC")));
    // Set while the wizard runs and read again afterwards for the list, so they must outlive the
    // driver's function.
    wxString unidentified;
    wxString uncatalogued;

    WizardDriver driver([&](ImportWizard& wizard) {
        WizardDriver::ForwardToImportPage(wizard, 0, host.SourceFolder());
        unidentified = German("The variable cannot be identified\n\nOriginal record was:\n\nJD: %s\nmag = %c%s\n"
                              "Harvard: %s\ninitials: %s\n[star: ?]");
        uncatalogued = German("The variable cannot be found in the validation table\n\nOriginal record was::\n\n"
                              "JD: %s\nmag = %c%s\nHarvard: %s\ninitials: %s\n[star: ?]");
        // Two observations are rejected but one box is expected: it is answered with the check box
        // ticked, so the next dialog must already be the result, with a count of 0. The box shows
        // the fields at their table widths, "51234.5" padded to ten characters.
        wxTEST_DIALOG(
            WizardDriver::Press(wizard, wxID_FORWARD),
            ExpectRejection(wxString::Format(unidentified, "51234.5   ", ' ', "9.0 ", "9999+99 ", "ABC"),
                            German("Import VALT_ESZ data"),
                            German("Do not show the other rejections of this import.\nEvery rejected observation "
                                   "is listed in Pelgath-rejected.txt."),
                            true),
            ExpectMessage(wxString::Format(German("Import was successfull. Number of imported observations: %d"), 0),
                          "Message", wxICON_INFORMATION));
    });
    Startup(host.Installation(), help).Run(host.ProgramFolder());
    // Without this, a start that never brought up the wizard would pass unnoticed.
    EXPECT_TRUE(driver.Ran());

    const std::string list = host.ReadProgramFile("Pelgath-rejected.txt");
    // The list gives the reason alone, which is the message's first line.
    const std::string reasons[] = {ListBytes(unidentified.BeforeFirst('\n')),
                                   ListBytes(uncatalogued.BeforeFirst('\n'))};
    std::size_t at = 0;
    for (const std::string& reason : reasons)
    {
        // Each search starts where the last reason was found, so the reasons must stand in the
        // order of the observations. The tabs make the reason match as a whole field, right after
        // the initials.
        at = list.find("\tABC\t" + reason + "\t", at);
        EXPECT_NE(at, std::string::npos) << reason << " in\n" << list;
    }
}

// The check box of a list that went to the user's folder, and of a list that
// went nowhere, in German too.
TEST(GermanRejectionTest, TheCheckBoxNamesTheListActuallyUsedInTheHostsLanguage)
{
    wxSetEnv("LC_ALL", "C");
    TestHost host(TestHost::Options{"deutsch.lng", wxString()});
    HelpDisplay help(host.Config());
    ASSERT_TRUE(host.CopyBuiltProgramFile("deutsch.mo"));
    host.WriteProgramFile("stars.db", SourceData::CatalogueEntry("R AND"));
    host.WriteSource("C_cszot.dbf", V::StarTable(V::Star("S", "AND", "0018+38")));
    host.WriteSource("c_eszl.dbf", V::ObservationTable(V::Observation("51234.5", ' ', "9.0", "9999+99", "ABC")));
    // A folder of the list's name keeps the file from being opened there, even for a superuser,
    // whom a file's mode would not stop.
    host.Root().MakeFolder("program/Pelgath-rejected.txt");
    const wxString userList = HostFile(host.UserFilesFolder(), "Pelgath-rejected.txt");

    // The order matters: the first round needs the user's folder to take the list, and its end
    // blocks that place for the second. Both rounds use the same host.
    for (const bool userFolderTakesIt : {true, false})
    {
        SCOPED_TRACE(userFolderTakesIt ? "in the user's folder" : "nowhere");
        WizardDriver driver([&](ImportWizard& wizard) {
            WizardDriver::ForwardToImportPage(wizard, 0, host.SourceFolder());
            // The first round expects the list's full path in the label, the second a label that
            // names no list.
            const wxString checkBox =
                userFolderTakesIt
                    ? wxString::Format(German("Do not show the other rejections of this import.\nEvery rejected "
                                              "observation is listed in %s."),
                                       userList)
                    : German("Do not show the other rejections of this import.");
            // The box stays unticked here, as the source holds a single observation and no other
            // rejection can follow.
            wxTEST_DIALOG(
                WizardDriver::Press(wizard, wxID_FORWARD),
                ExpectRejection(wxString::Format(German("The variable cannot be identified\n\nOriginal record was:"
                                                        "\n\nJD: %s\nmag = %c%s\nHarvard: %s\ninitials: %s\n"
                                                        "[star: ?]"),
                                                 "51234.5   ", ' ', "9.0 ", "9999+99 ", "ABC"),
                                German("Import VALT_ESZ data"), checkBox, false),
                ExpectMessage(
                    wxString::Format(German("Import was successfull. Number of imported observations: %d"), 0),
                    "Message", wxICON_INFORMATION));
        });
        Startup(host.Installation(), help).Run(host.ProgramFolder());
        EXPECT_TRUE(driver.Ran());
        // A folder in the list's place in the user's folder too.
        if (userFolderTakesIt)
        {
            // Removing the file works only if it exists, so this also shows that the first round
            // wrote its list there.
            ASSERT_TRUE(wxRemoveFile(userList) && wxMkdir(userList));
        }
    }
}

} // namespace
