/*
 * Drives Startup through its checks of release, data folder and star catalogue, and asserts which
 * modal dialog comes out: an error box or the import wizard. A test writes settings text into a
 * TestStore, opens a HostConfig from it, builds the installation and help display on that, and
 * calls Run, mostly inside wxTEST_DIALOG, where an expectation class answers the dialog in the
 * user's place. The fixture supplies a temporary program folder and keeps the helper objects until
 * the test ends. Translations, the working directory, the built-in help text and the list of
 * top-level windows belong to the whole process, so SetUp and TearDown reset them between tests.
 */
#include "app/Startup.h"
#include "ShownMessageBox.h"
#include "app/HelpDisplay.h"
#include "app/MainFrame.h"
#include "catalogue/StarCatalogue.h"
#include "host/HostConfig.h"
#include "store/ObservationFile.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlatform.h"
#include "support/TestStore.h"
#include "wizard/ImportWizard.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/toplevel.h>
#include <wx/translation.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Compared whole with the text of the box, and also used as the msgid in the compiled catalogues
// below, so it has to match the program's own string character for character.
const char* const releaseMessage = "Pelora program version is not acceptable.\n\nBefore importing You have to upgrade "
                                   "Pelora (at least to version 1.1.5).";
const char* const configurationMessage =
    "Pelora program is incorreclty configured.\n\nBefore importing You have to select the database folder in Pelora.";
const char* const catalogueMessage = "Variable star database (stars.db) cannot be found in program folder.\n\nPelgath "
                                     "is not running in Pelora program folder, or installation of Pelora was failed.";

// wxWidgets calls OnInvoked instead of showing the dialog, and the value returned becomes the
// result of ShowModal.
class ExpectStartupError : public wxExpectModalBase<wxMessageDialog, ExpectStartupError>
{
public:
    explicit ExpectStartupError(const wxString& text, const wxString& caption = "Pelgath")
        : text(text),
          caption(caption)
    {
    }

protected:
    // The checks are EXPECT and not ASSERT, because ASSERT can only be used in a function that
    // returns void.
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), text);
        EXPECT_EQ(dialog->GetCaption(), caption);
        // The style is a set of flags, so the icon is tested as one bit and the buttons do not
        // matter.
        EXPECT_NE(dialog->GetMessageDialogStyle() & wxICON_ERROR, 0);
        return wxID_OK;
    }

private:
    wxString text;
    wxString caption;
};

// Cancels the wizard at once. A Run that returns true under this expectation therefore says that
// the checks passed, not that something was imported.
class ExpectCancelledWizard : public wxExpectModalBase<ImportWizard, ExpectCancelledWizard>
{
protected:
    int OnInvoked(ImportWizard*) const override { return wxID_CANCEL; }
};

// Keeps the errors and warnings logged while it lives.
class LogRecorder : public wxLog
{
public:
    // SetActiveTarget returns the target it replaces. The destructor puts that one back, so two
    // recorders alive together must end in reverse order, or wxLog would be left pointing at a
    // destroyed object.
    LogRecorder()
        : previous(wxLog::SetActiveTarget(this))
    {
    }
    ~LogRecorder() override { wxLog::SetActiveTarget(previous); }
    std::vector<wxString> complaints;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        // Lower levels are more severe: fatal error is 0, error 1, warning 2. Plain messages and
        // information start at 3 and are dropped.
        if (level <= wxLOG_Warning)
            complaints.push_back(msg);
    }

private:
    wxLog* previous;
};

void WriteText(const wxString& path, const std::string& text)
{
    // Binary mode keeps Windows from turning a newline byte into two, which would shift the
    // offsets inside a compiled catalogue. An existing file is replaced.
    wxFFile file(path, "wb");
    // A failed ASSERT leaves only this helper. The calling test is marked as failed but goes on.
    ASSERT_TRUE(file.IsOpened());
    ASSERT_TRUE(file.Write(text.data(), text.size()) == text.size());
}

void PutWord(std::string& bytes, std::uint32_t value)
{
    // Lowest byte first, whatever the byte order of the machine: 0x950412de is written as de 12 04
    // 95.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xff);
}

// A compiled catalogue (.mo) of msgid/msgstr pairs in UTF-8, laid out as
// msgfmt lays it out without a hash table: the header, the table of the
// msgids sorted, the table of their translations, then the strings.
std::string CompiledCatalogue(const std::map<std::string, std::string>& entries)
{
    std::map<std::string, std::string> all = entries;
    // The entry with the empty msgid is the catalogue's header, from which the reader learns the
    // charset. It sorts before every other id and replaces an empty id passed by the caller.
    all[""] = "Content-Type: text/plain; charset=UTF-8\n";
    const std::uint32_t count = static_cast<std::uint32_t>(all.size());
    // The header is seven words of 4 bytes, so the first table starts at 28. A table row is a
    // length and an offset, 8 bytes. One pair plus the header entry gives count 2, textTable 28 +
    // 16 = 44 and stringsStart 44 + 16 = 60.
    const std::uint32_t idTable = 28;
    const std::uint32_t textTable = idTable + 8 * count;
    std::string tables;
    std::string strings;
    const std::uint32_t stringsStart = textTable + 8 * count;
    // Two passes over the same map, so row n of the first table and row n of the second belong to
    // the same entry.
    for (const bool ids : {true, false})
    {
        for (const auto& [id, text] : all)
        {
            const std::string& string = ids ? id : text;
            // The length leaves out the closing NUL, though the NUL is written. The offset counts
            // from the start of the file and must be taken before the string is appended.
            PutWord(tables, static_cast<std::uint32_t>(string.size()));
            PutWord(tables, stringsStart + static_cast<std::uint32_t>(strings.size()));
            strings += string;
            strings += '\0';
        }
    }
    std::string bytes;
    // Magic number, format revision, number of strings, offsets of both tables, then size and
    // offset of the hash table. With a hash size of 0 the reader has to search the sorted ids.
    for (const std::uint32_t word : {0x950412deu, 0u, count, idTable, textTable, 0u, stringsStart})
        PutWord(bytes, word);
    return bytes + tables + strings;
}

class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = MakeTemporaryFolder("startup");
        programFolder = folder + "/program";
        ASSERT_TRUE(wxMkdir(programFolder));
        ASSERT_TRUE(wxMkdir(folder + "/data"));
        // Some tests change the working directory, which belongs to the process, so TearDown needs
        // the way back.
        startDir = wxGetCwd();
        // Set takes ownership and deletes the translations set before, so no catalogue loaded by
        // an earlier test can still answer.
        wxTranslations::Set(new wxTranslations);
    }

    void TearDown() override
    {
        // Leave the temporary folder first: Windows does not remove a folder that is the current
        // one of a process.
        wxSetWorkingDirectory(startDir);
        for (wxWindow* window : wxTopLevelWindows)
            window->Destroy();
        // Destroying a top-level window normally just queues it. The idle step deletes what is
        // queued, before the next test looks at the window list.
        wxTheApp->ProcessIdle();
        // The built-in text is static and would otherwise carry over to the next test.
        HelpDisplay::SetBuiltinText(102, wxString());
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    // A store of its own for each call, kept until the test ends.
    std::unique_ptr<HostConfig> Store(const std::string& userText)
    {
        stores.push_back(std::make_unique<TestStore>(folder, userText));
        return stores.back()->Open();
    }

    // Settings that pass the release check, given a good release, and the data folder check, as
    // SetUp has made that folder. ProgramRelease has to stand before the [Directories] line, since
    // keys after it belong to that group.
    std::string Acceptable(const std::string& release = "1.1.5") const
    {
        return "ProgramRelease=" + release + "\n[Directories]\nDataPath=" + std::string((folder + "/data").utf8_str())
               + "\n";
    }

    // A catalogue in the program folder, compiled from msgid/msgstr pairs.
    void Catalogue(const wxString& fileName, const std::map<std::string, std::string>& entries)
    {
        WriteText(programFolder + "/" + fileName, CompiledCatalogue(entries));
    }

    // A window queued for destruction is still in wxTopLevelWindows until the next idle step, so
    // it counts as gone here.
    bool WizardExists() const
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (dynamic_cast<ImportWizard*>(window) && !wxTheApp->IsScheduledForDestruction(window))
                return true;
        return false;
    }

    // A catalogue and an observation file for the store, kept until the
    // test ends.
    HostInstallation Installation(HostConfig& config)
    {
        // The vectors hold pointers, so an object handed out earlier stays where it is when a
        // later call makes the vector grow.
        catalogues.push_back(std::make_unique<StarCatalogue>(config));
        observationFiles.push_back(std::make_unique<ObservationFile>(config));
        return HostInstallation{config, *catalogues.back(), *observationFiles.back()};
    }

    // A help display for the store, kept until the test ends.
    HelpDisplay& Help(HostConfig& config)
    {
        // The newest display is last, which is how tests reach it afterwards through helps.back().
        helps.push_back(std::make_unique<HelpDisplay>(config));
        return *helps.back();
    }

    wxString folder;
    wxString programFolder;
    wxString startDir;
    std::vector<std::unique_ptr<TestStore>> stores;
    std::vector<std::unique_ptr<StarCatalogue>> catalogues;
    std::vector<std::unique_ptr<ObservationFile>> observationFiles;
    std::vector<std::unique_ptr<HelpDisplay>> helps;
};

// Checks ReleaseAccepted by itself and then through Run, so that the rule and its use in start-up
// cannot drift apart.
TEST_F(StartupTest, ReleaseComparesItsPartsAsNumbersWhereBothAreDigits)
{
    struct Case
    {
        const char* release;
        bool accepted;
    };
    // The limit is 1.1.5. "1.1.10" passes because 10 is more than 5, where a text comparison would
    // put "10" first. "1.2" is decided at its second part, while "1.1" runs out before the third
    // and fails. "1.1.4a" and "1.1.5a" fall on either side of the limit, leading zeros do not
    // count, and the twenty nines exceed 64 bits, so a conversion that wraps round could refuse
    // them.
    const Case cases[] = {{"1.1.5", true},
                          {"1.1.6", true},
                          {"1.1.10", true},
                          {"1.2", true},
                          {"2.0", true},
                          {"10.0", true},
                          {"1.1.5a", true},
                          {"1.1.5 ", true},
                          {"1.1.5.1", true},
                          {"01.01.05", true},
                          {"1.1.4", false},
                          {"1.0.9", false},
                          {"", false},
                          {"1.1", false},
                          {"0.9.10", false},
                          {"1.1.4a", false},
                          {"1..5", false},
                          {"1.1.00004", false},
                          {"1.1.99999999999999999999", true}};
    // An empty file is enough to get past the catalogue check.
    WriteText(programFolder + "/stars.db", "");
    for (const Case& c : cases)
    {
        // The quotes make the empty release and the one with a trailing blank visible in a failure
        // report.
        SCOPED_TRACE('"' + std::string(c.release) + '"');
        EXPECT_EQ(Startup::ReleaseAccepted(c.release), c.accepted);
        // Through start-up with every other check passing: the wizard or the
        // release message.
        auto config = Store(Acceptable(c.release));
        // Starts as the opposite of the expected result, so the comparison below fails if Run
        // never assigns it.
        bool ran = !c.accepted;
        if (c.accepted)
        {
            wxTEST_DIALOG(ran = Startup(Installation(*config), Help(*config)).Run(programFolder),
                          ExpectCancelledWizard());
        }
        else
        {
            wxTEST_DIALOG(ran = Startup(Installation(*config), Help(*config)).Run(programFolder),
                          ExpectStartupError(releaseMessage));
        }
        EXPECT_EQ(ran, c.accepted);
        EXPECT_FALSE(WizardExists());
    }
}

TEST_F(StartupTest, OnlyTheFirstFailingCheckIsReported)
{
    {
        SCOPED_TRACE("nothing configured: release message first");
        // Empty settings fail the release and the data folder checks, and no stars.db was written
        // either. A second box after the expected one would be an unexpected dialog and fail the
        // test.
        auto config = Store("");
        bool ran = true;
        wxTEST_DIALOG(ran = Startup(Installation(*config), Help(*config)).Run(programFolder),
                      ExpectStartupError(releaseMessage));
        EXPECT_FALSE(ran);
    }
    {
        SCOPED_TRACE("empty data folder and no stars.db: configuration message only");
        // The release passes now, so the empty DataPath is the first failure and the missing
        // stars.db must stay unmentioned.
        auto config = Store("ProgramRelease=1.2\n[Directories]\nDataPath=\n");
        bool ran = true;
        wxTEST_DIALOG(ran = Startup(Installation(*config), Help(*config)).Run(programFolder),
                      ExpectStartupError(configurationMessage));
        EXPECT_FALSE(ran);
    }
    EXPECT_FALSE(WizardExists());
}

// The boxes on the screen, with the settings from the registry: the framework
// shows the two paragraphs of a message as the heading and the text of a task
// dialog, or as one text in the classic box.
TEST_F(StartupTest, WindowsShowsEachCheckFailureInItsOwnBoxWithTheErrorIcon)
{
    if (!ShownMessageBox::Available())
        GTEST_SKIP() << "only Windows shows a message box of the system's own";
    // Each row gets one check further than the one before: no release, then a release without a
    // data folder, then both with no stars.db in the program folder.
    const std::pair<std::string, const char*> cases[] = {
        {"", releaseMessage},
        {"ProgramRelease=1.1.5\n", configurationMessage},
        {Acceptable(), catalogueMessage},
    };
    for (const auto& [settings, message] : cases)
    {
        auto config = Store(settings);
        // Must exist before Run, because Run shows a real modal box and does not return until that
        // box is closed.
        ShownMessageBox box;
        Startup(Installation(*config), Help(*config)).Run(programFolder);
        ASSERT_TRUE(box.Seen()) << message;
        EXPECT_EQ(box.Title(), "Pelgath");
        EXPECT_EQ(box.Text(), message);
        EXPECT_EQ(box.Icon(), wxICON_ERROR);
        EXPECT_FALSE(WizardExists());
    }
}

TEST_F(StartupTest, CatalogueMustLieInTheProgramFolderNotTheCurrentOne)
{
    // The file lies in the parent of the program folder, which becomes the current folder. A
    // lookup by bare name would find it and wrongly pass the check.
    WriteText(folder + "/stars.db", "");
    ASSERT_TRUE(wxSetWorkingDirectory(folder));
    auto config = Store(Acceptable());
    bool ran = true;
    wxTEST_DIALOG(ran = Startup(Installation(*config), Help(*config)).Run(programFolder),
                  ExpectStartupError(catalogueMessage));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(WizardExists());
}

// Only a catalogue the system says is not there is missing: one it cannot
// look at may well be there, and the run says why it cannot be read.
TEST_F(StartupTest, CatalogueThatCannotBeLookedAtIsLeftToTheRun)
{
    if (!TestPlatform::SymbolicLinks())
        GTEST_SKIP() << "no symbolic links to loop";
    const std::string catalogue = std::string((programFolder + "/stars.db").utf8_str());
    // A link that points at itself exists, but following it ends in an error other than "not
    // found".
    ASSERT_TRUE(TestPlatform::MakeSymbolicLink(catalogue, catalogue));
    auto config = Store(Acceptable());
    bool ran = false;
    wxTEST_DIALOG(ran = Startup(Installation(*config), Help(*config)).Run(programFolder), ExpectCancelledWizard());
    EXPECT_TRUE(ran);
}

TEST_F(StartupTest, AllChecksPassedRunsTheWizardAndClosesTheFrame)
{
    WriteText(programFolder + "/stars.db", "");
    auto config = Store(Acceptable("2.0"));
    bool ran = false;
    wxTEST_DIALOG(ran = Startup(Installation(*config), Help(*config)).Run(programFolder), ExpectCancelledWizard());
    EXPECT_TRUE(ran);
    // The test itself sets no program folder on config, so this path shows that Run has put it
    // there.
    EXPECT_EQ(config->GetPath("stars.db", Program), programFolder + wxFILE_SEP_PATH + "stars.db");
    // Without a LanguageFile setting the msgid comes back untranslated.
    EXPECT_EQ(helps.back()->GetText(102), "pelgath_en.chm");
    // No idle step has run since, so closed windows are still listed and have to be marked for
    // destruction instead.
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(window)) << window->GetClassInfo()->GetClassName();
    EXPECT_EQ(config->Read("Users", ""), "");
}

TEST_F(StartupTest, LanguageFileSelectsTheCatalogueInTheProgramFolder)
{
    struct Case
    {
        const char* languageFile;
        const char* helpFile;
    };
    // A name with one, two or no .lng endings leads to deutsch.mo. "English (default)" in exactly
    // this spelling means no catalogue, even though one of that name lies in the folder. In lower
    // case it is a name like any other. For "fehlt.lng" there is no catalogue, which must give the
    // untranslated text without a complaint.
    const Case cases[] = {
        {"deutsch.lng", "pelgath_de.chm"},
        {"deutsch.lng.lng", "pelgath_de.chm"},
        {"deutsch", "pelgath_de.chm"},
        {"English (default)", "pelgath_en.chm"},
        {"english (default)", "pelgath_english.chm"},
        {"fehlt.lng", "pelgath_en.chm"},
    };
    Catalogue("deutsch.mo", {{"pelgath_en.chm", "pelgath_de.chm"}});
    Catalogue("English (default).mo", {{"pelgath_en.chm", "pelgath_wrong.chm"}});
    // Has to be written after the one above: where file names ignore case both are the same file,
    // and the lower-case case needs this content.
    Catalogue("english (default).mo", {{"pelgath_en.chm", "pelgath_english.chm"}});
    for (const Case& c : cases)
    {
        // Without a fresh set, the catalogue of an earlier case would go on translating.
        wxTranslations::Set(new wxTranslations);
        auto config = Store("LanguageFile=" + std::string(c.languageFile) + "\n");
        // Run is not called here, so the folder in which the catalogue is looked up must be set by
        // hand.
        config->SetPath(programFolder, Program);
        LogRecorder log;
        Startup(Installation(*config), Help(*config)).LoadLanguageCatalogue();
        EXPECT_EQ(wxGetTranslation("pelgath_en.chm"), c.helpFile) << c.languageFile;
        // The streamed part is evaluated only on failure, when complaints has a first element.
        EXPECT_TRUE(log.complaints.empty()) << c.languageFile << ": " << log.complaints.front().utf8_str();
    }
}

TEST_F(StartupTest, TranslatedCatalogueNamesMessagesCaptionAndHelpFile)
{
    Catalogue(
        "deutsch.mo",
        {{"pelgath_en.chm", "pelgath_de.chm"}, {"Pelgath", "Pelgath (de)"}, {releaseMessage, "Pelora ist zu alt."}});
    // The old release stops Run at its first check. That the box and the help file name are
    // translated all the same shows that the catalogue is loaded before the checks.
    auto config = Store("ProgramRelease=1.1.4\nLanguageFile=deutsch.lng\n");
    wxTEST_DIALOG(Startup(Installation(*config), Help(*config)).Run(programFolder),
                  ExpectStartupError("Pelora ist zu alt.", "Pelgath (de)"));
    EXPECT_EQ(helps.back()->GetText(102), "pelgath_de.chm");
}

// Run alone under a system language whose locale is or is not installed
// (PELGATH_SYSTEM_LOCALE), so that this test is the first to set it up.
TEST_F(StartupTest, SystemLocaleNeitherShowsABoxNorChoosesTheCatalogue)
{
    // The catalogue has no entry for "Pelgath", so the caption expected below stays the default
    // one.
    Catalogue("deutsch.mo", {{"pelgath_en.chm", "pelgath_de.chm"}, {releaseMessage, "Pelora ist zu alt."}});
    auto config = Store("ProgramRelease=1.1.4\nLanguageFile=deutsch.lng\n");
    LogRecorder log;
    wxTEST_DIALOG(Startup(Installation(*config), Help(*config)).Run(programFolder),
                  ExpectStartupError("Pelora ist zu alt."));
    EXPECT_EQ(helps.back()->GetText(102), "pelgath_de.chm");
    EXPECT_TRUE(log.complaints.empty()) << log.complaints.front().utf8_str();

    // Without the variable, the test ends after the checks above, which hold under any system
    // language.
    const char* expected = std::getenv("PELGATH_SYSTEM_LOCALE");
    if (expected && std::string(expected) == "missing")
    {
        EXPECT_FALSE(Startup::PutSystemLocaleInForce());
        // The decimal point shows which locale the C library is using: "." means that the "C"
        // locale is still in force.
        EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    }
    else if (expected && std::string(expected) == "installed")
    {
        EXPECT_TRUE(Startup::PutSystemLocaleInForce());
        // The installed locale used for this run has to be one that writes a decimal comma.
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }
}

TEST_F(StartupTest, ProgramFolderIsTheExecutablesRealFolder)
{
    // The build folder as the system names it, before the current folder moves.
    const wxString expected = TestPlatform::RealFolder(PELGATH_TEST_BINARY_DIR);
    ASSERT_FALSE(expected.empty());
    // Moves away from the build folder, so an answer derived from the current folder would be
    // wrong.
    ASSERT_TRUE(wxSetWorkingDirectory(folder));
    EXPECT_EQ(Startup::ExecutableFolder(), expected);
}

} // namespace
