/*
 * Tests the import wizard from its first page to the files it writes, along with the check
 * dialog's saving. RunWizard is the common path: it installs a WizardDriver, lets a MainFrame run
 * the wizard, and compares the result after the script has played the user. Scripts go through the
 * pages with ChooseFormat, EnterFolder and Next, which must be called in page order, since they
 * assert the page they start from or are followed by such a check. Source files are written to the
 * host's folders beforehand; observation files, settings and lists are read back afterwards.
 */
#include "ExpectCheckDialog.h"
#include "ExpectDirChooser.h"
#include "ExpectFileChooser.h"
#include "ExpectMessage.h"
#include "ExpectRejection.h"
#include "RecordingViewer.h"
#include "ShownLabel.h"
#include "SourceData.h"
#include "WizardDriver.h"
#include "support/FileBytes.h"
#include "support/SystemReasons.h"
#include "support/TestHost.h"
#include "support/TestPlatform.h"
#include "support/ValtEszFixture.h"

#include "app/HelpDisplay.h"
#include "app/MainFrame.h"
#include "host/HostConfig.h"
#include "import/run/CheckReport.h"
#include "import/run/ImportCheck.h"
#include "import/run/SourceFormat.h"
#include "wizard/FolderPage.h"
#include "wizard/FormatPage.h"
#include "wizard/ImportPage.h"
#include "wizard/ImportWizard.h"
#include "wizard/ObserverPage.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace V = ValtEszFixture;

namespace
{

void Next(ImportWizard& wizard)
{
    WizardDriver::Press(wizard, wxID_FORWARD);
}

void Back(ImportWizard& wizard)
{
    WizardDriver::Press(wizard, wxID_BACKWARD);
}

int Page(ImportWizard& wizard)
{
    return WizardDriver::PageNumber(wizard);
}

// Looks at direct children only and returns the first that is a T or derived from it, or null when
// there is none.
template <class T>
T* Child(wxWindow* parent)
{
    for (wxWindow* child : parent->GetChildren())
    {
        if (T* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

// Picks the labels by window name, in the order of their creation. On the import page that makes
// index 0 the summary and index 1 the instruction, which later turns into the status line.
std::vector<wxStaticText*> MessageTexts(wxWindow* page)
{
    std::vector<wxStaticText*> texts;
    for (wxWindow* child : page->GetChildren())
    {
        if (child->GetName() == "message")
            texts.push_back(dynamic_cast<wxStaticText*>(child));
    }
    return texts;
}

// Gives null on a page without a window of that name, as the cast passes a null pointer through.
wxListBox* FormatList(ImportWizard& wizard)
{
    return dynamic_cast<wxListBox*>(wizard.GetCurrentPage()->FindWindow("listBox"));
}

wxTextCtrl* FolderField(ImportWizard& wizard)
{
    return Child<wxTextCtrl>(wizard.GetCurrentPage());
}

wxListBox* ObserverList(ImportWizard& wizard)
{
    return Child<wxListBox>(wizard.GetCurrentPage());
}

// Converted to UTF-8 strings so that whole lists can be compared at once and a mismatch is printed
// readably.
std::vector<std::string> Items(wxListBox* list)
{
    std::vector<std::string> items;
    for (unsigned int i = 0; i < list->GetCount(); ++i)
        items.push_back(list->GetString(i).utf8_string());
    return items;
}

// Asks entry by entry, as several entries of the observer list may be selected at the same time.
std::vector<std::string> SelectedItems(wxListBox* list)
{
    std::vector<std::string> items;
    for (unsigned int i = 0; i < list->GetCount(); ++i)
    {
        if (list->IsSelected(i))
            items.push_back(list->GetString(i).utf8_string());
    }
    return items;
}

std::vector<std::string> Strings(const wxArrayString& array)
{
    std::vector<std::string> strings;
    for (const wxString& s : array)
        strings.push_back(s.utf8_string());
    return strings;
}

void Hide(const std::string& dotFile)
{
    ASSERT_TRUE(TestPlatform::Hide(dotFile));
}

const wxString noFormatText = "Select a format from the list below.";
const wxString noFolderText = "Select a folder containing observations of selected format to import.";
const wxString missingFolderText = "Folder does not exist.";
const wxString noFileText = "There are no observation file of selected format in this folder.";
const wxString noObserverText = "Select at least one observer whose observations will be imported.";

// Leaves the format page forward with the format at this list position.
void ChooseFormat(ImportWizard& wizard, SourceFormat format)
{
    ASSERT_EQ(Page(wizard), 1);
    // The enumerator's value doubles as the list position: KSOLO is 2 and selects the third entry.
    // Reordering either the enumeration or the list would break this.
    FormatList(wizard)->SetSelection(static_cast<int>(format));
    Next(wizard);
    ASSERT_EQ(Page(wizard), 2);
}

// Leaves the folder page forward with this folder typed in.
void EnterFolder(ImportWizard& wizard, const wxString& folder)
{
    ASSERT_EQ(Page(wizard), 2);
    FolderField(wizard)->SetValue(folder);
    Next(wizard);
    ASSERT_EQ(Page(wizard), 3);
}

// Expects the move forward to be stopped by one message box, with the wizard still on the folder
// page and the typed text left in the field for correction.
void RefuseFolder(ImportWizard& wizard, const wxString& folder, const wxString& message)
{
    ASSERT_EQ(Page(wizard), 2);
    FolderField(wizard)->SetValue(folder);
    wxTEST_DIALOG(Next(wizard), ExpectMessage(message, "Select folder", wxICON_EXCLAMATION).Describe(folder));
    EXPECT_EQ(Page(wizard), 2) << folder;
    EXPECT_EQ(FolderField(wizard)->GetValue(), folder);
}

// Runs the program's wizard with the script in place of the user and checks
// how the script left it.
void RunWizard(const HostInstallation& installation, HelpDisplay& help, const WizardDriver::Script& script,
               int expectedResult)
{
    // Must be constructed before the wizard is run, as its constructor registers the hook, and
    // must live until the run is over.
    WizardDriver driver(script);
    MainFrame* frame = new MainFrame();
    frame->RunImportWizard(installation, help);
    // A top-level window is created with new and given up through Destroy, which lets the
    // framework delete it once its pending events are dealt with.
    frame->Destroy();
    // If the wizard never came up, none of the script's expectations would have been evaluated and
    // the test would pass unnoticed; this catches that.
    EXPECT_TRUE(driver.Ran());
    EXPECT_EQ(driver.Result(), expectedResult);
}

// One record of an observation file as the host program lays it out: 120
// bytes, little-endian, texts NUL-padded at their offsets; the fields that no
// source here fills stay zero.  Compared whole, so that every platform must
// write the same bytes.
std::string ObsRecord(std::int32_t id, const std::string& star, double jd, const std::string& magnitude,
                      const std::string& band, const std::string& scope)
{
    // The layout filled below is: id at 0, star at 4, Julian date at 16, magnitude at 28, band at
    // 36 and scope at 44. Whatever is not overwritten remains NUL, which also pads the texts.
    std::string bytes(120, '\0');
    // Lowest byte first, whatever the byte order of the machine: id 1 becomes 01 00 00 00 and id
    // 258 would become 02 01 00 00. The cast to unsigned keeps the shift free of sign extension.
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((static_cast<std::uint32_t>(id) >> (8 * i)) & 0xff);
    // Replacing as many bytes as the text has keeps the record at 120 bytes. The text must end
    // before the next field: a star name has the 12 bytes from 4 to 15.
    bytes.replace(4, star.size(), star);
    // memcpy takes over the bit pattern of the double without a conversion of its value. For 1.0
    // the bits are 0x3FF0000000000000, stored as six zero bytes, F0 and 3F.
    std::uint64_t jdBits;
    std::memcpy(&jdBits, &jd, sizeof jdBits);
    for (int i = 0; i < 8; ++i)
        bytes[16 + i] = static_cast<char>((jdBits >> (8 * i)) & 0xff);
    bytes.replace(28, magnitude.size(), magnitude);
    bytes.replace(36, band.size(), band);
    bytes.replace(44, scope.size(), scope);
    return bytes;
}

// The import creates observation files in version 2.
const std::string obsHeader("/OBS:V2\0", 8);

class WizardTest : public ::testing::Test
{
protected:
    // Declared before the help display, whose initialiser uses the host's configuration. Members
    // are built in this order and destroyed in reverse, so the host outlives it.
    TestHost host;
    HelpDisplay help{host.Config()};
};

TEST_F(WizardTest, FormatPageInsistsOnAChoiceAndStoresTheListPosition)
{
    RunWizard(
        host.Installation(), help,
        [&](ImportWizard& wizard) {
            ASSERT_EQ(Page(wizard), 1);
            // The option has no value until the format page has been left forward successfully.
            EXPECT_FALSE(wizard.options.format.has_value());
            wxListBox* list = FormatList(wizard);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(Items(list), (std::vector<std::string>{"VALT_ESZ 1.05", "PCObs 1.2-1.4", "KSOLO 4.2"}));
            EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
            EXPECT_FALSE(wizard.FindWindow(wxID_BACKWARD)->IsEnabled());

            // With no selection the move is refused, and the option must stay without a value
            // rather than take a default.
            wxTEST_DIALOG(Next(wizard), ExpectMessage(noFormatText, "Select import format", wxICON_EXCLAMATION));
            EXPECT_EQ(Page(wizard), 1);
            EXPECT_FALSE(wizard.options.format.has_value());

            ChooseFormat(wizard, SourceFormat::KSOLO);
            EXPECT_EQ(wizard.options.format, SourceFormat::KSOLO);
            // Back neither checks nor changes anything, even with the folder empty.
            Back(wizard);
            ASSERT_EQ(Page(wizard), 1);
            EXPECT_EQ(wizard.options.format, SourceFormat::KSOLO);
            // The selection survives the way back; 2 is the position of KSOLO in the list compared
            // above.
            EXPECT_EQ(FormatList(wizard)->GetSelection(), 2);

            // Choosing again after Back must replace the stored format, not keep the first one.
            ChooseFormat(wizard, SourceFormat::PCObs);
            EXPECT_EQ(wizard.options.format, SourceFormat::PCObs);
            WizardDriver::Press(wizard, wxID_CANCEL);
        },
        wxID_CANCEL);
}

TEST_F(WizardTest, FolderPageChecksTheFolderAgainstTheChosenFormat)
{
    // Four letters before "Cumulative.txt" and none at all are both refused, while the three of
    // "ABC" below are accepted.
    FixtureFolder pcobsRefused;
    pcobsRefused.Write("ABCDCumulative.txt", "");
    pcobsRefused.Write("Cumulative.txt", "");
    FixtureFolder pcobsAccepted;
    pcobsAccepted.Write("ABCCumulative.txt", "");
    // The star table alone does not make a VALT_ESZ folder; the observation table has to be there,
    // and its name is accepted in capitals below.
    FixtureFolder valtRefused;
    valtRefused.Write("c_cszot.dbf", "");
    FixtureFolder valtAccepted;
    valtAccepted.Write("C_ESZL.DBF", "");
    // A folder that merely bears a matching name is no observation file, so this one is refused.
    FixtureFolder ksoloRefused;
    ksoloRefused.MakeFolder("ABC1.raw");
    // A hidden file, by contrast, is enough for the folder to be accepted.
    FixtureFolder ksoloAccepted;
    Hide(ksoloAccepted.Write(".ABC1.raw", ""));
    // The path of a regular file, offered as a folder in two of the cases, once with a slash at
    // its end.
    const std::string file = pcobsAccepted.File("ABCCumulative.txt");

    struct Case
    {
        SourceFormat format;
        wxString folder;
        wxString refusal; // empty: accepted
    };
    // The order matters, as the loop carries the last accepted folder from case to case: the first
    // six refusals leave the option empty, later ones leave it at the folder accepted before. A
    // leading space is not trimmed away, while trailing slashes are tolerated.
    const Case cases[] = {
        {SourceFormat::PCObs, "", noFolderText},
        {SourceFormat::PCObs, file, missingFolderText},
        {SourceFormat::PCObs, file + "/", missingFolderText},
        {SourceFormat::PCObs, pcobsAccepted.File("missing"), missingFolderText},
        {SourceFormat::PCObs, " " + pcobsAccepted.path(), missingFolderText},
        {SourceFormat::PCObs, pcobsRefused.path(), noFileText},
        {SourceFormat::PCObs, pcobsAccepted.path(), ""},
        {SourceFormat::PCObs, pcobsAccepted.path() + "//", ""},
        {SourceFormat::VALT_ESZ, valtRefused.path(), noFileText},
        {SourceFormat::VALT_ESZ, valtAccepted.path(), ""},
        {SourceFormat::VALT_ESZ, pcobsAccepted.path(), noFileText},
        {SourceFormat::KSOLO, ksoloRefused.path(), noFileText},
        {SourceFormat::KSOLO, ksoloAccepted.path(), ""},
    };

    RunWizard(
        host.Installation(), help,
        [&](ImportWizard& wizard) {
            wxString accepted;
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.folder.utf8_string());
                // After the first case the wizard stands on the folder page. A change of format
                // goes back one page, after which the next condition chooses the new format; a
                // case with the same format just goes on with the field.
                if (Page(wizard) == 2 && wizard.options.format != c.format)
                    Back(wizard);
                if (Page(wizard) == 1)
                    ChooseFormat(wizard, c.format);
                if (c.refusal.empty())
                {
                    EnterFolder(wizard, c.folder);
                    // The folder is stored as it was typed, so the case with "//" at its end must
                    // come back with both slashes.
                    EXPECT_EQ(wizard.options.sourceFolder, c.folder);
                    accepted = c.folder;
                    // Returns to the folder page, where the next case expects to start.
                    Back(wizard);
                    ASSERT_EQ(Page(wizard), 2);
                }
                else
                {
                    RefuseFolder(wizard, c.folder, c.refusal);
                    // A refused move keeps the folder accepted before.
                    EXPECT_EQ(wizard.options.sourceFolder, accepted);
                }
            }
            // The field keeps its text across a visit to the format page, and
            // Back with any text never checks it.
            FolderField(wizard)->SetValue("");
            Back(wizard);
            EXPECT_EQ(Page(wizard), 1);
            EXPECT_EQ(wizard.options.sourceFolder, accepted);
            ChooseFormat(wizard, SourceFormat::PCObs);
            // This folder would be refused for PCObs. Back leaves it unchecked, and the text is
            // still in the field when the page is entered again for KSOLO.
            FolderField(wizard)->SetValue(ksoloAccepted.path());
            Back(wizard);
            ChooseFormat(wizard, SourceFormat::KSOLO);
            EXPECT_EQ(FolderField(wizard)->GetValue(), ksoloAccepted.path());
            WizardDriver::Press(wizard, wxID_CANCEL);
        },
        wxID_CANCEL);
}

TEST_F(WizardTest, BrowseButtonFillsTheFieldOnlyWhenConfirmed)
{
    const wxString chosen = host.SourceFolder();
    RunWizard(
        host.Installation(), help,
        [&](ImportWizard& wizard) {
            ChooseFormat(wizard, SourceFormat::PCObs);
            wxTextCtrl* field = FolderField(wizard);
            // The browse button is found by its id, 100, which the simulated click below has to
            // carry as well.
            wxWindow* browse = wizard.GetCurrentPage()->FindWindow(100);
            ASSERT_NE(browse, nullptr);
            EXPECT_EQ(browse->GetLabel(), "...");

            // The event is sent to the button's own handler, from where it travels up to the page
            // as a real click would. It is handled before the call returns, chooser included.
            auto click = [&] {
                wxCommandEvent event(wxEVT_BUTTON, 100);
                event.SetEventObject(browse);
                browse->GetEventHandler()->ProcessEvent(event);
            };
            field->SetValue(host.ProgramFolder());
            // The empty path plays a cancelled chooser, after which the text typed before must
            // still be there.
            wxTEST_DIALOG(click(), ExpectDirChooser(""));
            EXPECT_EQ(field->GetValue(), host.ProgramFolder());
            wxTEST_DIALOG(click(), ExpectDirChooser(chosen));
            EXPECT_EQ(field->GetValue(), chosen);
            WizardDriver::Press(wizard, wxID_CANCEL);
        },
        wxID_CANCEL);
}

TEST_F(WizardTest, ObserverPageListsEveryCodeOnceSortedWithoutRegardToCase)
{
    // The code is the first three characters of the file name, so "AB.raw" gives "AB." with its
    // dot, and "DEF0001.raw" gives DEF. "abc1.raw" and "ABC2.raw" name the same observer.
    for (const char* name : {"abc1.raw", "ABC2.raw", "DEF0001.raw", "ABD1.raw", "Abb1.raw", "AB.raw"})
        host.WriteSource(name, "");
    Hide(host.WriteSource(".XYZ1.raw", ""));
    RunWizard(
        host.Installation(), help,
        [&](ImportWizard& wizard) {
            ChooseFormat(wizard, SourceFormat::KSOLO);
            EnterFolder(wizard, host.SourceFolder());
            // The pointer is kept for the whole script: changing pages hides a page but does not
            // destroy its controls.
            wxListBox* list = ObserverList(wizard);
            ASSERT_NE(list, nullptr);
            // The hidden file counts for the folder check but names no observer;
            // abc is listed in the case the listing gives first.
            const std::vector<std::string> all{"AB.", "Abb", "abc", "ABD", "DEF"};
            EXPECT_EQ(Items(list), all);
            EXPECT_EQ(SelectedItems(list), all);

            // Positions 1 and 4 are Abb and DEF, which leaves AB., abc and ABD for the options.
            list->Deselect(1);
            list->Deselect(4);
            Next(wizard);
            ASSERT_EQ(Page(wizard), 4);
            EXPECT_EQ(Strings(wizard.options.observers), (std::vector<std::string>{"AB.", "abc", "ABD"}));

            // Back from the import page keeps the selection and the options.
            Back(wizard);
            ASSERT_EQ(Page(wizard), 3);
            EXPECT_EQ(SelectedItems(list), (std::vector<std::string>{"AB.", "abc", "ABD"}));
            EXPECT_EQ(wizard.options.observers.size(), 3u);

            // Everything deselected: refused, options untouched.
            for (unsigned int i = 0; i < list->GetCount(); ++i)
                list->Deselect(i);
            // The refused move must not overwrite the options with an empty list; the three codes
            // stored before are still there.
            wxTEST_DIALOG(Next(wizard), ExpectMessage(noObserverText, "Select observer", wxICON_EXCLAMATION));
            EXPECT_EQ(Page(wizard), 3);
            EXPECT_EQ(wizard.options.observers.size(), 3u);

            // Coming from the folder page discovers again and selects all.
            Back(wizard);
            // Going forward again fills the list anew, so the deselections made above are lost by
            // design of the page: a different folder might have other observers.
            Next(wizard);
            ASSERT_EQ(Page(wizard), 3);
            EXPECT_EQ(SelectedItems(list), all);
            WizardDriver::Press(wizard, wxID_CANCEL);
        },
        wxID_CANCEL);
}

TEST_F(WizardTest, ObserverPageReadsTheValtEszTableAndRefusesAnEmptyList)
{
    FixtureFolder shortTable;
    // The name gets the folder accepted, but reading this content yields no observer, which leads
    // to the empty list further down.
    shortTable.Write("c_eszl.dbf", std::string(162, 'H'));
    // Four records give two observers: XYZ occurs twice, and abc and ABC count as one in the
    // spelling that comes first. The three bytes "UVW" after the last record must not turn into a
    // third.
    host.WriteSource("c_eszl.dbf",
                     V::ObservationTable(V::Observation("51234.5", ' ', "9.5", "0214-03", "XYZ")
                                         + V::Observation("51235.5", ' ', "9.6", "0214-03", "abc")
                                         + V::Observation("51236.5", ' ', "9.7", "0214-03", "ABC")
                                         + V::Observation("51237.5", ' ', "9.8", "0214-03", "XYZ") + "UVW"));
    RunWizard(
        host.Installation(), help,
        [&](ImportWizard& wizard) {
            ChooseFormat(wizard, SourceFormat::VALT_ESZ);
            EnterFolder(wizard, host.SourceFolder());
            EXPECT_EQ(Items(ObserverList(wizard)), (std::vector<std::string>{"abc", "XYZ"}));
            EXPECT_EQ(SelectedItems(ObserverList(wizard)), (std::vector<std::string>{"abc", "XYZ"}));

            Back(wizard);
            // The folder page lets this folder pass, so it falls to the observer page to stop the
            // user.
            EnterFolder(wizard, shortTable.path());
            EXPECT_EQ(ObserverList(wizard)->GetCount(), 0u);
            wxTEST_DIALOG(Next(wizard), ExpectMessage(noObserverText, "Select observer", wxICON_EXCLAMATION));
            EXPECT_EQ(Page(wizard), 3);
            WizardDriver::Press(wizard, wxID_CANCEL);
        },
        wxID_CANCEL);
}

TEST_F(WizardTest, ImportPageSummarisesTheOptionsAndRelabelsTheForwardButton)
{
    host.WriteSource("ABC0001.raw", "");
    host.WriteSource("DEF0001.raw", "");
    RunWizard(
        host.Installation(), help,
        [&](ImportWizard& wizard) {
            ChooseFormat(wizard, SourceFormat::KSOLO);
            EnterFolder(wizard, host.SourceFolder());
            wxListBox* list = ObserverList(wizard);
            Next(wizard);
            ASSERT_EQ(Page(wizard), 4);
            const std::vector<wxStaticText*> texts = MessageTexts(wizard.GetCurrentPage());
            ASSERT_EQ(texts.size(), 2u);
            // The part that both summaries share; the observer codes are appended for each
            // comparison, separated by a comma without a space.
            const wxString expected = "Observertions will be imported with the following options:\n\n"
                                      "Format: KSOLO 4.2\nFolder: "
                                      + host.SourceFolder() + "\nObservers: ";
            EXPECT_EQ(texts[0]->GetLabelText(), expected + "ABC,DEF");
            EXPECT_EQ(texts[1]->GetLabelText(), "Press 'Import' button to start importing\nobservations.");
            wxWindow* forward = wizard.FindWindow(wxID_FORWARD);
            EXPECT_EQ(forward->GetLabel(), "&Import");

            Back(wizard);
            // The button belongs to the wizard and not to the page, so its label must be restored
            // when the import page is left backward.
            EXPECT_EQ(forward->GetLabel(), "&Next >");
            // Deselects ABC. The summary must be built again on entering the page, or it would
            // still name both observers.
            list->Deselect(0);
            Next(wizard);
            EXPECT_EQ(texts[0]->GetLabelText(), expected + "DEF");
            EXPECT_EQ(forward->GetLabel(), "&Import");

            // Cancelling here imports nothing.
            WizardDriver::Press(wizard, wxID_CANCEL);
        },
        wxID_CANCEL);
    // ReadData gives an empty string for a missing file, so this holds when no observation file
    // was made. The list of users must be untouched as well.
    EXPECT_EQ(host.ReadData("DEF.obs"), "");
    EXPECT_EQ(host.Config().Read("Users", ""), "");
}

// A folder too long for the page: the summary's label keeps the whole text,
// which is what a screen reader is told, and the line shows shortened in its
// middle within the page instead of running past its edge.
TEST_F(WizardTest, SummaryShowsALongFolderWithinThePageAndKeepsItsText)
{
    const std::string name = "Beobachtungen aus dem alten Programm, Archiv 2019";
    // The folder lies inside the host's source folder, so that WriteSource can fill it through a
    // relative name.
    host.Root().MakeFolder("source/" + name);
    host.WriteSource(name + "/ABCCumulative.txt", "");
    const wxString folder = host.SourceFolder() + "/" + name;
    RunWizard(
        host.Installation(), help,
        [&](ImportWizard& wizard) {
            ChooseFormat(wizard, SourceFormat::PCObs);
            EnterFolder(wizard, folder);
            Next(wizard);
            ASSERT_EQ(Page(wizard), 4);
            // The label is measured as it is laid out on the screen, so the wizard is shown and
            // its events are run before anything is compared.
            wizard.Show();
            WizardDriver::RunEventsFor(300);
            wxWindow* page = wizard.GetCurrentPage();
            wxStaticText* summary = MessageTexts(page).at(0);
            const wxString expected = "Observertions will be imported with the following options:\n\n"
                                      "Format: PCObs 1.2-1.4\nFolder: "
                                      + folder + "\nObservers: ABC";
            EXPECT_EQ(summary->GetLabelText().utf8_string(), expected.utf8_string());
            // A precondition of the test: were the full line to fit the page, nothing would be
            // shortened and the checks below would pass without meaning.
            ASSERT_GT(summary->GetTextExtent("Folder: " + folder).x, page->GetClientSize().x);
            EXPECT_LE(summary->GetRect().GetRight(), page->GetClientSize().x);

            // Runs where the system can tell what it shows. With no value, as on GTK, the width
            // check above has to do.
            if (const std::optional<wxString> shown = ShownLabel::Text(*summary))
            {
                // The NUL as escape character replaces wxSplit's default, the backslash, which
                // also separates folders in Windows paths.
                const wxArrayString lines = wxSplit(*shown, '\n', '\0');
                // The introduction, a blank line, format, folder and observers make five lines, so
                // index 3 is the folder.
                ASSERT_EQ(lines.size(), 5u) << *shown;
                for (const wxString& line : lines)
                    EXPECT_LE(summary->GetTextExtent(line).x, summary->GetClientSize().x) << line;
                // The shortened line must keep both ends: the label with the path's first three
                // characters, and the last eight of the name, "hiv 2019", with the dots in
                // between.
                EXPECT_TRUE(lines[3].StartsWith("Folder: " + folder.Left(3))) << lines[3];
                EXPECT_TRUE(lines[3].EndsWith(name.substr(name.size() - 8))) << lines[3];
                EXPECT_NE(lines[3].Find("..."), wxNOT_FOUND) << lines[3];
                EXPECT_EQ(lines[4], "Observers: ABC");
            }
            if (const std::optional<wxString> read = ShownLabel::ScreenReaderName(*summary))
            {
                // Shortening is a matter of display; the accessible name must still carry the
                // complete path.
                EXPECT_EQ(read->utf8_string(), expected.utf8_string());
            }
            WizardDriver::Press(wizard, wxID_CANCEL);
        },
        wxID_CANCEL);
}

TEST_F(WizardTest, ImportsPcobsDataThroughTheWizard)
{
    using D = SourceData;
    // The setting holds observer codes one after the other without a separator, so registering ABC
    // turns "XYZ" into "XYZABC".
    host.Config().Write("Users", "XYZ");
    // This scope has to appear in each imported record; the tests that set none expect "n/e"
    // there.
    host.Config().Write("User/ABC/LastUsedScope", "20cm SCT");
    // Two header lines come before the data. The decimal comma of "10,2" is expected as a point in
    // the record, and the DEF line is left out because the file is ABC's, which leaves two
    // observations.
    host.WriteSource("ABCCumulative.txt", "header one\r\nheader two\r\n"
                                              + D::PcobsLine("R CYG", "2451234.5", "10,2", "ABC")
                                              + D::PcobsLine("CHI CYG", "2451235.25", "5.1", "ABC")
                                              + D::PcobsLine("SS CYG", "2451236.5", "12.0", "DEF"));
    RunWizard(
        host.Installation(), help,
        [&](ImportWizard& wizard) {
            ChooseFormat(wizard, SourceFormat::PCObs);
            EnterFolder(wizard, host.SourceFolder());
            Next(wizard);
            ASSERT_EQ(Page(wizard), 4);
            // Fetched before the import starts, since the same label is used for the instruction
            // and afterwards for the outcome.
            wxStaticText* status = MessageTexts(wizard.GetCurrentPage()).at(1);
            wxTEST_DIALOG(Next(wizard), ExpectMessage("Import was successfull. Number of imported observations: 2",
                                                      "Message", wxICON_INFORMATION));
            EXPECT_EQ(status->GetLabelText(), "Import was finished.");
        },
        wxID_OK);

    // Compared as whole bytes: the header, then the records numbered from 1 in the order of the
    // source lines.
    EXPECT_EQ(host.ReadData("ABC.obs"), obsHeader + ObsRecord(1, "R CYG", 2451234.5, "10.2", "V", "20cm SCT")
                                            + ObsRecord(2, "CHI CYG", 2451235.25, "5.1", "V", "20cm SCT"));
    EXPECT_EQ(host.ReadData("DEF.obs"), "");
    EXPECT_EQ(host.Config().Read("Users", ""), "XYZABC");
    // The import also leaves a log in the program folder that mentions the source file it has
    // read.
    EXPECT_NE(host.ReadProgramFile("Pelgath.log").find("ABCCumulative.txt"), std::string::npos);
}

TEST_F(WizardTest, ImportsKsoloDataThroughTheWizard)
{
    using D = SourceData;
    // The second line's initials are in lower case and do not match ABC, so U CYG is left out.
    // File names are treated differently: abc0002.raw below still belongs to ABC.
    host.WriteSource("ABC0001.raw", D::KsoloLine("R CYG", "2451234.5", "10,2", "ABC")
                                        + D::KsoloLine("U CYG", "2451234.6", "7.4", "abc"));
    host.WriteSource("abc0002.raw", D::KsoloLine("CHI CYG", "2451235.5", "5.1", "ABC"));
    host.WriteSource("DEF0001.raw", D::KsoloLine("SS CYG", "2451236.5", "12", "DEF"));
    RunWizard(
        host.Installation(), help,
        [&](ImportWizard& wizard) {
            ChooseFormat(wizard, SourceFormat::KSOLO);
            EnterFolder(wizard, host.SourceFolder());
            Next(wizard);
            // R CYG and CHI CYG for ABC and SS CYG for DEF make up the three.
            wxTEST_DIALOG(Next(wizard), ExpectMessage("Import was successfull. Number of imported observations: 3",
                                                      "Message", wxICON_INFORMATION));
        },
        wxID_OK);

    // Both source files end up in one observation file, and the numbering runs on from the first
    // to the second.
    EXPECT_EQ(host.ReadData("ABC.obs"), obsHeader + ObsRecord(1, "R CYG", 2451234.5, "10.2", "V", "n/e")
                                            + ObsRecord(2, "CHI CYG", 2451235.5, "5.1", "V", "n/e"));
    // Numbering starts at 1 again for the next observer. The magnitude "12" is written with a
    // decimal and two trailing blanks, which the comparison includes.
    EXPECT_EQ(host.ReadData("DEF.obs"), obsHeader + ObsRecord(1, "SS CYG", 2451236.5, "12.0  ", "V", "n/e"));
    EXPECT_EQ(host.Config().Read("Users", ""), "ABCDEF");
}

TEST_F(WizardTest, ImportsValtEszDataThroughTheWizardAndShowsRejectedRecords)
{
    using D = SourceData;
    // S AND is missing here on purpose, although the star table below has it; that sets up the
    // first rejection.
    host.WriteProgramFile("stars.db", D::CatalogueEntry("R AND") + D::CatalogueEntry("OMI CET"));
    // Links designations to star names. The entry "mira" in "cet" has to be matched with the
    // catalogue's OMI CET.
    host.WriteSource("C_cszot.dbf", V::StarTable(V::Star("R", "AND", "0018+38") + V::Star("mira", "cet", "0214-03")
                                                 + V::Star("S", "AND", "0037+40")));
    // The first two records are importable. The third leads to S AND, which the catalogue lacks,
    // and the fourth has a designation that the star table lacks, so each fails at a different
    // step with its own message.
    host.WriteSource("c_eszl.dbf", V::ObservationTable(V::Observation("51234.5678", '<', "11.2", "0018+38", "ABC")
                                                       + V::Observation("51235.5", ' ', "3.4", "0214-03", "ABC")
                                                       + V::Observation("51236.5", ' ', "9.0", "0037+40", "ABC")
                                                       + V::Observation("51237.5", ' ', "9.0", "9999+99", "ABC")));
    RunWizard(
        host.Installation(), help,
        [&](ImportWizard& wizard) {
            ChooseFormat(wizard, SourceFormat::VALT_ESZ);
            EnterFolder(wizard, host.SourceFolder());
            Next(wizard);
            // The boxes are expected in the order of the records, with the count after them.
            wxTEST_DIALOG(Next(wizard),
                          ExpectMessage("The variable cannot be found in the validation table\n\n"
                                        "Original record was::\n\nJD: 51236.5   \nmag =  9.0 \n"
                                        "Harvard: 0037+40 \ninitials: ABC\n[star: ?]",
                                        "Import VALT_ESZ data", wxICON_EXCLAMATION),
                          ExpectMessage("The variable cannot be identified\n\n"
                                        "Original record was:\n\nJD: 51237.5   \nmag =  9.0 \n"
                                        "Harvard: 9999+99 \ninitials: ABC\n[star: ?]",
                                        "Import VALT_ESZ data", wxICON_EXCLAMATION),
                          ExpectMessage("Import was successfull. Number of imported observations: 2", "Message",
                                        wxICON_INFORMATION));
        },
        wxID_OK);

    // The source's 51234.5678 becomes 2451234.5678, so 2400000 is added. The "<" goes in front of
    // the magnitude, and a blank comparison sign leaves "  3.4" with its padding.
    EXPECT_EQ(host.ReadData("ABC.obs"), obsHeader + ObsRecord(1, "R AND", 2451234.5678, "<11.2", "mv", "n/e")
                                            + ObsRecord(2, "OMI CET", 2451235.5, "  3.4", "mv", "n/e"));
    EXPECT_EQ(host.Config().Read("Users", ""), "ABC");
}

// Data with many stars the catalogue lacks: the user may hide the rest of the
// run's rejection boxes, and the list in the program folder has them all.
TEST_F(WizardTest, RejectionBoxesCanBeHiddenForTheRestOfTheRunAndAllAreListed)
{
    using D = SourceData;
    host.WriteProgramFile("stars.db", D::CatalogueEntry("R AND"));
    host.WriteSource("C_cszot.dbf", V::StarTable(V::Star("R", "AND", "0018+38")));
    std::string observations;
    // Five records, of which the third is the one with a known star: four rejections and one
    // import per run.
    for (const char* designation : {"9999+01", "9999+02", "0018+38", "9999+03", "9999+04"})
        observations += V::Observation("51234.5", ' ', "9.0", designation, "ABC");
    host.WriteSource("c_eszl.dbf", V::ObservationTable(observations));
    const wxString checkBox =
        "Do not show the other rejections of this import.\nEvery rejected observation is listed in "
        "Pelgath-rejected.txt.";
    // Describes one expected box. The flag tells whether the user ticks the box that hides the
    // remaining ones.
    const auto rejection = [&](const char* designation, bool tick) {
        return ExpectRejection(wxString::Format("The variable cannot be identified\n\nOriginal record was:\n\n"
                                                "JD: 51234.5   \nmag =  9.0 \nHarvard: %s \ninitials: ABC\n"
                                                "[star: ?]",
                                                designation),
                               "Import VALT_ESZ data", checkBox, tick);
    };
    const ExpectMessage count("Import was successfull. Number of imported observations: 1", "Message",
                              wxICON_INFORMATION);
    // Runs the wizard up to the import page and leaves the last press to the caller, because the
    // expected boxes differ between the two runs.
    const auto import = [&](const std::function<void(ImportWizard&)>& pressImport) {
        RunWizard(
            host.Installation(), help,
            [&](ImportWizard& wizard) {
                ChooseFormat(wizard, SourceFormat::VALT_ESZ);
                EnterFolder(wizard, host.SourceFolder());
                Next(wizard);
                pressImport(wizard);
            },
            wxID_OK);
    };

    import([&](ImportWizard& wizard) {
        // Nothing is ticked, so every rejection brings its own box before the count.
        wxTEST_DIALOG(Next(wizard), rejection("9999+01", false), rejection("9999+02", false),
                      rejection("9999+03", false), rejection("9999+04", false), count);
});
    import([&](ImportWizard& wizard) {
        // The tick in the second box takes effect from the next rejection on: 9999+03 and 9999+04
        // show none, and the count follows directly.
        wxTEST_DIALOG(Next(wizard), rejection("9999+01", false), rejection("9999+02", true), count);
    } // namespace
);

// The skip box was left unticked, so the second run stores the same observation again under id 2.
EXPECT_EQ(host.ReadData("ABC.obs"), obsHeader + ObsRecord(1, "R AND", 2451234.5, "  9.0", "mv", "n/e")
                                        + ObsRecord(2, "R AND", 2451234.5, "  9.0", "mv", "n/e"));
const std::string list = host.ReadProgramFile("Pelgath-rejected.txt");
std::vector<std::string> listed;
// Each hit is a tab followed by a designation; the seven characters after the tab are kept,
// "9999+01" for example. Searching on from at + 1 moves past the hit and ends the loop at the last
// one.
for (std::size_t at = list.find("\t9999+"); at != std::string::npos; at = list.find("\t9999+", at + 1))
    listed.push_back(list.substr(at + 1, 7));
const std::vector<std::string> everyRejection = {"9999+01", "9999+02", "9999+03", "9999+04"};
// The second run adds to the list instead of replacing it, and the rejections without a box are in
// it too, which makes eight entries.
std::vector<std::string> bothRuns = everyRejection;
bothRuns.insert(bothRuns.end(), everyRejection.begin(), everyRejection.end());
EXPECT_EQ(listed, bothRuns);
}

// Where the program folder cannot take the list (under Program Files, for a
// user without administrator rights), the box names the list it went to
// instead; where no place takes it, the box promises none.
TEST_F(WizardTest, RejectionBoxNamesTheListActuallyUsed)
{
    host.WriteProgramFile("stars.db", SourceData::CatalogueEntry("R AND"));
    host.WriteSource("C_cszot.dbf", V::StarTable(V::Star("R", "AND", "0018+38")));
    host.WriteSource("c_eszl.dbf", V::ObservationTable(V::Observation("51234.5", ' ', "9.0", "9999+01", "ABC")));
    // A folder that bears the list's name cannot be opened as a file, which forces the fallback
    // without any change of access rights.
    host.Root().MakeFolder("program/Pelgath-rejected.txt");
    // Everything but the text beside the check box stays the same from call to call, so that text
    // is the parameter.
    const auto import = [&](const wxString& checkBox) {
        RunWizard(
            host.Installation(), help,
            [&](ImportWizard& wizard) {
                ChooseFormat(wizard, SourceFormat::VALT_ESZ);
                EnterFolder(wizard, host.SourceFolder());
                Next(wizard);
                wxTEST_DIALOG(Next(wizard),
                              ExpectRejection("The variable cannot be identified\n\nOriginal record was:\n\n"
                                              "JD: 51234.5   \nmag =  9.0 \nHarvard: 9999+01 \ninitials: ABC\n"
                                              "[star: ?]",
                                              "Import VALT_ESZ data", checkBox, false),
                              ExpectMessage("Import was successfull. Number of imported observations: 0", "Message",
                                            wxICON_INFORMATION));
            },
            wxID_OK);
    };

    // The place in the user's own folder that the box has to name when the program folder refuses
    // the list.
    const wxString userList = HostFile(host.UserFilesFolder(), "Pelgath-rejected.txt");
    import("Do not show the other rejections of this import.\nEvery rejected observation is listed in " + userList
           + ".");
    // Naming the list is not enough: the rejected record must really be in it.
    EXPECT_NE(FileBytes(PathBytes(userList)).find("\t9999+01"), std::string::npos);

    // A folder in the list's place in the user's folder too.
    ASSERT_TRUE(wxRemoveFile(userList));
    ASSERT_TRUE(wxMkdir(userList));
    import("Do not show the other rejections of this import.");
}

// Runs an event loop of its own for a while, as the wizard's modal loop
// would: keys reach a window's mnemonics only through a loop's handling of
// dialog messages, not through a yield.
void RunEventsFor(int milliseconds)
{
    wxGUIEventLoop loop;
    wxTimer stop;
    // The timer fires once and ends this loop, so the call returns after about the given time even
    // when no other event arrives.
    stop.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    stop.StartOnce(milliseconds);
    loop.Run();
}

// The "&" makes S the mnemonic, which the keyboard test presses together with Alt.
const wxString skipBoxText = "&Skip observations that are already in the observation files";

// Builds the expected closing message: CountText(2, 0) is the first sentence alone, while
// CountText(0, 2) adds the paragraph on the two observations left out.
wxString CountText(int imported, int skipped)
{
    wxString text = wxString::Format("Import was successfull. Number of imported observations: %d", imported);
    if (skipped > 0)
        text += wxString::Format(
            "\n\n%d observations were already in the observation files and were not imported again.", skipped);
    return text;
}

class SkipBoxTest : public WizardTest
{
protected:
    // The base class is constructed first, so the host's folders are there to be written to.
    SkipBoxTest()
    {
        using D = SourceData;
        host.WriteSource("ABCCumulative.txt", "h\nh\n" + D::PcobsLine("R CYG", "2451234.5", "10.2", "ABC")
                                                  + D::PcobsLine("CHI CYG", "2451235.25", "5.1", "ABC"));
    }

    // Imports ABC's PCObs data, with the skip box as `setBox` leaves it.
    void Import(const std::function<void(ImportWizard&, wxCheckBox*)>& setBox, const wxString& count)
    {
        // Each call runs a new wizard on the same host, so a second import finds the observation
        // file that the first one wrote.
        RunWizard(
            host.Installation(), help,
            [&](ImportWizard& wizard) {
                ChooseFormat(wizard, SourceFormat::PCObs);
                EnterFolder(wizard, host.SourceFolder());
                Next(wizard);
                ASSERT_EQ(Page(wizard), 4);
                wxCheckBox* box = Child<wxCheckBox>(wizard.GetCurrentPage());
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->GetLabel(), skipBoxText);
                // Checked on every run: a tick from an earlier wizard must not be carried over.
                EXPECT_FALSE(box->IsChecked());
                setBox(wizard, box);
                wxTEST_DIALOG(Next(wizard), ExpectMessage(count, "Message", wxICON_INFORMATION));
            },
            wxID_OK);
    }
};

TEST_F(SkipBoxTest, BoxBelowTheSummaryLeavesOutWhatTheFileHoldsAndStartsUnticked)
{
    Import(
        [](ImportWizard& wizard, wxCheckBox* box) {
            const std::vector<wxStaticText*> texts = MessageTexts(wizard.GetCurrentPage());
            ASSERT_EQ(texts.size(), 2u);
            // Compares edges from top to bottom: the summary ends above the box, and the box ends
            // above the instruction.
            EXPECT_LT(texts[0]->GetRect().GetBottom(), box->GetPosition().y);
            EXPECT_LT(box->GetRect().GetBottom(), texts[1]->GetPosition().y);
        },
        CountText(2, 0));
    const std::string once = host.ReadData("ABC.obs");
    EXPECT_EQ(once, obsHeader + ObsRecord(1, "R CYG", 2451234.5, "10.2", "V", "n/e")
                        + ObsRecord(2, "CHI CYG", 2451235.25, "5.1", "V", "n/e"));

    // Both observations are in the file by now, so nothing is imported and the file must be the
    // same to the byte.
    Import([](ImportWizard&, wxCheckBox* box) { box->SetValue(true); }, CountText(0, 2));
    EXPECT_EQ(host.ReadData("ABC.obs"), once);
    // The second run must not append the code again, which would give "ABCABC".
    EXPECT_EQ(host.Config().Read("Users", ""), "ABC");
}

// The wizard on the screen, the box ticked with its mnemonic as a user of the
// keyboard does.
TEST_F(SkipBoxTest, BoxIsTickedWithItsMnemonic)
{
    // Fills the observation file, so that the tick in the second run has something to leave out.
    Import([](ImportWizard&, wxCheckBox*) {}, CountText(2, 0));
    const std::string once = host.ReadData("ABC.obs");

    Import(
        [](ImportWizard& wizard, wxCheckBox* box) {
            wizard.Show();
            wizard.Raise();
            wxUIActionSimulator input;
            // A click on the summary makes the wizard the active window, as
            // no window manager here does.
            wxWindow* summary = MessageTexts(wizard.GetCurrentPage()).at(0);
            // Five pixels inside the label's corner; the pause before the click gives the
            // pointer's move time to be handled.
            input.MouseMove(summary->GetScreenRect().GetPosition() + wxPoint(5, 5));
            RunEventsFor(500);
            input.MouseClick();
            RunEventsFor(500);
            input.Char('s', wxMOD_ALT);
            // The key is handled some time after it is sent. The loop waits in steps of 100 ms, up
            // to two seconds, and stops once the box is ticked.
            for (int i = 0; i < 20 && !box->IsChecked(); ++i)
                RunEventsFor(100);
            EXPECT_TRUE(box->IsChecked());
        },
        CountText(0, 2));
    EXPECT_EQ(host.ReadData("ABC.obs"), once);
}

TEST_F(WizardTest, FailedRunReportsOnThePageAndStillClosesTheWizard)
{
    using D = SourceData;
    const std::string source =
        host.WriteSource("ABCCumulative.txt", "h\nh\n" + D::PcobsLine("R CYG", "2451234.5", "10.2", "ABC"));
    RunWizard(
        host.Installation(), help,
        [&](ImportWizard& wizard) {
            ChooseFormat(wizard, SourceFormat::PCObs);
            EnterFolder(wizard, host.SourceFolder());
            Next(wizard);
            ASSERT_EQ(Page(wizard), 4);
            wxStaticText* status = MessageTexts(wizard.GetCurrentPage()).at(1);
            // Removed after the folder page has accepted it and the observers have been found, so
            // that the failure happens inside the import run.
            ASSERT_TRUE(wxRemoveFile(source));
            wxTEST_DIALOG(Next(wizard), ExpectMessage(SystemReasons::WithReason("PCOBS  database file '" + source
                                                                                    + "' cannot be opened.",
                                                                                SystemReasons::notFound),
                                                      "Import PCObs data", wxICON_QUESTION));
            // The failed run does not reach the text "Import was finished.", yet the wizard still
            // closes with wxID_OK as expected below.
            EXPECT_EQ(status->GetLabelText(), "Import is in progress...");
        },
        wxID_OK);
    // A run that fails while opening its source must leave neither an observation file nor a
    // registered user behind.
    EXPECT_EQ(host.ReadData("ABC.obs"), "");
    EXPECT_EQ(host.Config().Read("Users", ""), "");
}

TEST_F(WizardTest, HelpButtonShowsTheIndexOfTheHelpFileOnEveryPage)
{
    host.WriteSource("ABCCumulative.txt", "");
    RecordingViewer viewer;
    help.SetHelpViewer(&viewer);
    const std::string own = (host.ProgramFolder() + wxFILE_SEP_PATH + "pelgath_en.chm|index.html").utf8_string();
    const std::string hosts = (host.ProgramFolder() + wxFILE_SEP_PATH + "pelora_en.chm|index.html").utf8_string();
    // The built-in text is static and the help display takes it over on ReloadTexts, so both calls
    // are needed, in this order.
    HelpDisplay::SetBuiltinText(102, "pelgath_en.chm");
    help.ReloadTexts();
    RunWizard(
        host.Installation(), help,
        [&](ImportWizard& wizard) {
            WizardDriver::Press(wizard, wxID_HELP);
            ChooseFormat(wizard, SourceFormat::PCObs);
            WizardDriver::Press(wizard, wxID_HELP);
            EnterFolder(wizard, host.SourceFolder());
            WizardDriver::Press(wizard, wxID_HELP);
            Next(wizard);
            ASSERT_EQ(Page(wizard), 4);
            WizardDriver::Press(wizard, wxID_HELP);
            // Without a translated name the host's own help file is shown.
            HelpDisplay::SetBuiltinText(102, wxString());
            help.ReloadTexts();
            WizardDriver::Press(wizard, wxID_HELP);
            EXPECT_EQ(Page(wizard), 4);
            WizardDriver::Press(wizard, wxID_CANCEL);
        },
        wxID_CANCEL);
    // One entry per press: four pages with the program's own file, then the host's file once the
    // name is empty. The script has also left the static text empty for later tests.
    EXPECT_EQ(viewer.shown, (std::vector<std::string>{own, own, own, own, hosts}));
}

// The page's Check button, found by its label.
wxButton* CheckButton(wxWindow* page)
{
    // The label is compared with its mnemonic and dots, and null is returned when no button has
    // it.
    for (wxWindow* child : page->GetChildren())
    {
        wxButton* button = dynamic_cast<wxButton*>(child);
        if (button && button->GetLabel() == "&Check...")
            return button;
    }
    return nullptr;
}

// A text as the system's text files hold it, its lines ended as theirs are.
std::string TextFile(wxString text)
{
    // The parameter is a copy, so the caller's text stays as it was. Line ends are replaced before
    // the text is turned into bytes.
    text.Replace("\n", TestPlatform::LineEnd());
    return TestPlatform::TextFileBytes(text);
}

// ABC's PCObs data, two observations, the first of which ABC's file holds.
class CheckButtonTest : public WizardTest
{
protected:
    CheckButtonTest()
    {
        using D = SourceData;
        host.WriteSource("ABCCumulative.txt", "h\nh\n" + D::PcobsLine("R CYG", "2451234.5", "10.2", "ABC")
                                                  + D::PcobsLine("CHI CYG", "2451235.25", "5.1", "ABC"));
        // The member used here is declared further down but already has its value: member
        // initialisers run before the constructor's body.
        host.Root().Write("data/ABC.obs", stored);
    }

    const std::string stored = obsHeader + ObsRecord(1, "R CYG", 2451234.5, "10.2", "V", "n/e");
};

// The check takes the skip box as it stands; its report is shown, saved and
// closed, the page stays as it was, and the import then runs as without it.
TEST_F(CheckButtonTest, ReportIsShownSavedAndClosedAndTheImportFollowsAsBefore)
{
    FixtureFolder saves;
    const wxString savedTo = saves.File("check.txt");
    RunWizard(
        host.Installation(), help,
        [&](ImportWizard& wizard) {
            ChooseFormat(wizard, SourceFormat::PCObs);
            EnterFolder(wizard, host.SourceFolder());
            Next(wizard);
            ASSERT_EQ(Page(wizard), 4);
            wxWindow* page = wizard.GetCurrentPage();
            const std::vector<wxStaticText*> texts = MessageTexts(page);
            ASSERT_EQ(texts.size(), 2u);
            wxCheckBox* box = Child<wxCheckBox>(page);
            wxButton* check = CheckButton(page);
            ASSERT_NE(check, nullptr);
            EXPECT_LT(box->GetRect().GetBottom(), check->GetPosition().y);
            EXPECT_LT(check->GetRect().GetBottom(), texts[1]->GetPosition().y);
            const wxString summary = texts[0]->GetLabel();
            const wxString instruction = texts[1]->GetLabel();

            box->SetValue(true);
            // A copy with the flag set by hand, so that the wizard's own options are not changed
            // by the test.
            ImportOptions asTheyStand = wizard.options;
            asTheyStand.skipStored = true;
            // The expected report comes from a check run directly with the same options, to be
            // compared with what the button shows.
            const wxString expected = ImportCheck(asTheyStand, host.Installation()).Run().Text();
            wxString shown;
            wxTEST_DIALOG(ExpectCheckDialog::Press(check), ExpectCheckDialog([&](CheckDialog& dialog) {
                              EXPECT_EQ(dialog.GetTitle(), "Check of the import");
                              wxTextCtrl* report = ExpectCheckDialog::Report(dialog);
                              ASSERT_NE(report, nullptr);
                              EXPECT_TRUE(report->IsMultiLine());
                              // Read-only but not disabled, so that the text can still be selected
                              // and scrolled.
                              EXPECT_FALSE(report->IsEditable());
                              EXPECT_TRUE(report->IsEnabled());
                              shown = report->GetValue();
                              wxTEST_DIALOG(
                                  ExpectCheckDialog::Press(ExpectCheckDialog::Button(dialog, "&Save...")),
                                  ExpectFileChooser("Save the check of the import", savedTo));
                              // The hook has kept the dialog off the screen, so it is shown here;
                              // otherwise the check after Close would hold without any press.
                              dialog.Show();
                              ExpectCheckDialog::Press(ExpectCheckDialog::Button(dialog, "&Close"));
                              EXPECT_FALSE(dialog.IsShown());
                          }));
            // The date and time of the first line may have moved on a second.
            EXPECT_TRUE(shown.StartsWith("Pelgath check\t")) << shown;
            // Compares from the second line on, because the first holds the time of the run.
            EXPECT_EQ(shown.AfterFirst('\n').utf8_string(), expected.AfterFirst('\n').utf8_string());
            EXPECT_NE(shown.Find("\tyes\n"), wxNOT_FOUND) << "the box as it stands";
            // The file is compared with the report that was shown and not with the expected one,
            // whose first line may differ.
            EXPECT_EQ(FileBytes(PathBytes(savedTo)), TextFile(shown));

            EXPECT_EQ(Page(wizard), 4);
            EXPECT_EQ(texts[0]->GetLabel(), summary);
            EXPECT_EQ(texts[1]->GetLabel(), instruction);
            EXPECT_TRUE(box->IsChecked());
            EXPECT_EQ(wizard.FindWindow(wxID_FORWARD)->GetLabel(), "&Import");
            // The check must not write: ABC's file still holds just the one stored record.
            EXPECT_EQ(host.ReadData("ABC.obs"), stored);
            // The box is still ticked, so R CYG is skipped and CHI CYG imported, which gives 1 and
            // 1.
            wxTEST_DIALOG(Next(wizard), ExpectMessage(CountText(1, 1), "Message", wxICON_INFORMATION));
        },
        wxID_OK);
    // The new record follows the stored one and takes the next id, 2.
    EXPECT_EQ(host.ReadData("ABC.obs"), stored + ObsRecord(2, "CHI CYG", 2451235.25, "5.1", "V", "n/e"));
}

// Errors and warnings that the framework would show in a box of its own.
class CountingLog : public wxLog
{
public:
    int shown = 0;

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        // Severe levels have the lower numbers in wxLog, so this counts errors and warnings and
        // ignores plain messages. Overriding this method also keeps the records from being
        // displayed.
        if (level <= wxLOG_Warning)
            ++shown;
    }
};

// A save the system refuses: one box, the program's words and the system's
// reason; a cancelled chooser writes nothing.
TEST(CheckDialogTest, FailedSaveIsToldOnceWithTheSystemsReason)
{
    FixtureFolder folder;
    // A folder in the place of the file makes the system refuse the save.
    folder.MakeFolder("a folder");
    struct Case
    {
        wxString path;
        const char* reason;
    };
    // No chooser offers a folder that is not there, but a name typed in may.
    const Case cases[] = {
        {folder.File("a folder"), SystemReasons::folder},
    };
    CheckDialog* dialog = new CheckDialog(nullptr, "Pelgath check\tnow\n");
    wxButton* save = ExpectCheckDialog::Button(*dialog, "&Save...");
    CountingLog log;
    // Returns the former target, which is put back below before the local log goes out of scope;
    // the framework would otherwise keep a pointer to a dead object.
    wxLog* previous = wxLog::SetActiveTarget(&log);
    for (const Case& c : cases)
    {
        // Two boxes in sequence: the chooser that supplies the path, then the program's own error
        // message with the system's reason.
        wxTEST_DIALOG(ExpectCheckDialog::Press(save), ExpectFileChooser("Save the check of the import", c.path),
                      ExpectMessage(SystemReasons::WithReason("The check cannot be saved in the file '" + c.path
                                                                  + "'.",
                                                              c.reason),
                                    "Check of the import", wxICON_ERROR));
    }
    // An empty path cancels the chooser, and no message box may follow.
    wxTEST_DIALOG(ExpectCheckDialog::Press(save), ExpectFileChooser("Save the check of the import", ""));
    wxLog::SetActiveTarget(previous);
    // Zero means that the framework reported nothing on its own, so the user is told once.
    EXPECT_EQ(log.shown, 0);
    // The folder made at the start is still alone: neither attempt has left a file behind.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a folder"}));
    dialog->Destroy();
}

} // namespace
