/*
 * Runs the real import wizard through MainFrame and inspects it from inside the modal call.
 * ExpectWizard hands the wizard to a lambda in place of showing it and then cancels, so the lambda
 * can read pages, buttons and pictures or move between pages while RunImportWizard is still on the
 * stack. What has to hold afterwards, such as recorded help calls or an untouched store, is
 * checked once that call has returned. The fixture builds config first, since the help display,
 * catalogue and observation file are made from it.
 */
#include "app/HelpDisplay.h"
#include "app/HelpViewer.h"
#include "app/MainFrame.h"
#include "catalogue/StarCatalogue.h"
#include "host/HostConfig.h"
#include "store/ObservationFile.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlatform.h"
#include "support/TestStore.h"
#include "wizard/FolderPage.h"
#include "wizard/FormatPage.h"
#include "wizard/ImportPage.h"
#include "wizard/ImportWizard.h"
#include "wizard/ObserverPage.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/confbase.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/testing.h>
#include <wx/translation.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace
{

// Runs checks on the wizard while it is "shown", then cancels it.
class ExpectWizard : public wxExpectModalBase<ImportWizard, ExpectWizard>
{
public:
    // The callback returns void, so tests can use ASSERT inside it. A failed one leaves just the
    // callback, and the wizard is still cancelled.
    explicit ExpectWizard(std::function<void(ImportWizard*)> whileShown)
        : whileShown(std::move(whileShown))
    {
    }

protected:
    int OnInvoked(ImportWizard* wizard) const override
    {
        whileShown(wizard);
        return wxID_CANCEL;
    }

private:
    std::function<void(ImportWizard*)> whileShown;
};

// Stands in for the real viewer, so pressing Help opens no window. File and topic are joined with
// "|" to compare as one string.
class RecordingViewer : public HelpViewer
{
public:
    void ShowTopic(const wxString& helpFile, const wxString& topic) override
    {
        shown.push_back(helpFile + "|" + topic);
    }
    std::vector<wxString> shown;
};

void Press(wxWindow* wizard, int id)
{
    wxWindow* button = wizard->FindWindow(id);
    ASSERT_NE(button, nullptr);
    // The event goes straight to the button's handler, with no mouse or visible window needed. As
    // a command event it travels up from the button to its parents, so a handler on the wizard
    // receives it too.
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

class WizardFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = MakeTemporaryFolder("wizard");
        store = std::make_unique<TestStore>(folder);
        config = store->Open();
        // Nothing is created at this path. It merely gives the expected file names a known start,
        // and a test that needs a real folder sets another.
        config->SetPath("/host", Program);
        help = std::make_unique<HelpDisplay>(*config);
        help->SetHelpViewer(&viewer);
        // Must come before ReloadTexts, which makes the display take up the new text.
        HelpDisplay::SetBuiltinText(102, "pelgath_en.chm");
        help->ReloadTexts();
        catalogue = std::make_unique<StarCatalogue>(*config);
        observations = std::make_unique<ObservationFile>(*config);
        installation = std::make_unique<HostInstallation>(HostInstallation{*config, *catalogue, *observations});
        // A plain pointer, because a wxWidgets window is ended with Destroy and not with delete.
        frame = new MainFrame();
    }

    void TearDown() override
    {
        frame->Destroy();
        // Destroy has queued the frame, and this idle step deletes it before the folder goes.
        wxTheApp->ProcessIdle();
        HelpDisplay::SetBuiltinText(102, wxString());
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    // Members are destroyed from the last to the first, so config outlives the objects that were
    // built from it.
    wxString folder;
    std::unique_ptr<TestStore> store;
    std::unique_ptr<HostConfig> config;
    std::unique_ptr<StarCatalogue> catalogue;
    std::unique_ptr<ObservationFile> observations;
    std::unique_ptr<HostInstallation> installation;
    std::unique_ptr<HelpDisplay> help;
    RecordingViewer viewer;
    MainFrame* frame = nullptr;
};

TEST_F(WizardFrameTest, FourChainedPagesStartingAtTheFormatPage)
{
    // Kept to compare after the run. The wizard is then queued but not yet deleted, as no idle
    // step has run.
    ImportWizard* seen = nullptr;
    wxTEST_DIALOG(frame->RunImportWizard(*installation, *help), ExpectWizard([&](ImportWizard* wizard) {
                      seen = wizard;
                      EXPECT_EQ(wizard->GetParent(), frame);
                      EXPECT_EQ(wizard->GetTitle(), "Pelgath");
                      // A new wizard starts with no choices made, so nothing from an earlier run
                      // can reach an import.
                      EXPECT_FALSE(wizard->options.format.has_value());
                      EXPECT_TRUE(wizard->options.sourceFolder.empty());
                      EXPECT_TRUE(wizard->options.observers.empty());

                      // The casts check the type of each page as the chain is walked: format,
                      // folder, observer, import. ASSERT is needed because the next step uses the
                      // pointer.
                      auto* format = dynamic_cast<FormatPage*>(wizard->GetCurrentPage());
                      ASSERT_NE(format, nullptr);
                      auto* folderPage = dynamic_cast<FolderPage*>(format->GetNext());
                      ASSERT_NE(folderPage, nullptr);
                      auto* observer = dynamic_cast<ObserverPage*>(folderPage->GetNext());
                      ASSERT_NE(observer, nullptr);
                      auto* import = dynamic_cast<ImportPage*>(observer->GetNext());
                      ASSERT_NE(import, nullptr);
                      EXPECT_EQ(import->GetNext(), nullptr);
                      EXPECT_EQ(format->GetPrev(), nullptr);
                      EXPECT_EQ(folderPage->GetPrev(), format);
                      EXPECT_EQ(observer->GetPrev(), folderPage);
                      EXPECT_EQ(import->GetPrev(), observer);
                      // The pages have different types, and a braced list needs one common type.
                      for (wxWindow* page : {static_cast<wxWindow*>(format), static_cast<wxWindow*>(folderPage),
                                             static_cast<wxWindow*>(observer), static_cast<wxWindow*>(import)})
                          EXPECT_EQ(page->GetParent(), wizard);
                  }));
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(seen)) << "the wizard is destroyed once it has run";
}

TEST_F(WizardFrameTest, ButtonsPictureAndPageArea)
{
    wxTEST_DIALOG(
        frame->RunImportWizard(*installation, *help), ExpectWizard([&](ImportWizard* wizard) {
            EXPECT_NE(dynamic_cast<wxButton*>(wizard->FindWindow(wxID_HELP)), nullptr);
            wxWindow* back = wizard->FindWindow(wxID_BACKWARD);
            ASSERT_NE(back, nullptr);
            // The first page has nothing to go back to.
            EXPECT_FALSE(back->IsEnabled());
            EXPECT_EQ(wizard->FindWindow(wxID_FORWARD)->GetLabel(), _("&Next >"));

            const wxSize area = wizard->GetPageSize();
            // The least height equals that of the picture checked below, 188.
            EXPECT_GE(area.x, 240);
            EXPECT_GE(area.y, 188);

            const wxBitmap& picture = wizard->GetBitmap();
            ASSERT_TRUE(picture.IsOk());
            EXPECT_EQ(picture.GetWidth(), 128);
            EXPECT_EQ(picture.GetHeight(), 188);
            const std::set<unsigned long> palette = {0x222122, 0x383638, 0xbcbabc, 0x5a5c5a, 0xf0eef0, 0x7b7d7b,
                                                     0xfcfe04, 0xccce1c, 0x848204, 0x646634, 0x9c9a2f, 0xd3d5d3,
                                                     0x979897, 0xfcfe64, 0xccce9c, 0xccce64};
            // Pixels cannot be read from a wxBitmap directly, so it is converted first.
            const wxImage image = picture.ConvertToImage();
            std::set<unsigned long> used;
            for (int y = 0; y < image.GetHeight(); ++y)
                for (int x = 0; x < image.GetWidth(); ++x)
                    used.insert((image.GetRed(x, y) << 16) | (image.GetGreen(x, y) << 8) | image.GetBlue(x, y));
            // Looks for colours outside the palette. Not every palette colour has to occur; the
            // lower bound of 12 further down covers that.
            for (unsigned long colour : used)
                EXPECT_EQ(palette.count(colour), 1u) << std::hex << colour;
            EXPECT_GE(used.size(), 12u) << "a picture, not a flat fill";

            // The program's icon in the title bar and the taskbar, at each size it is drawn in.
            const wxIconBundle icons = wizard->GetIcons();
            ASSERT_EQ(icons.GetIconCount(), 4u);
            for (size_t i = 0; i < icons.GetIconCount(); ++i)
            {
                const wxIcon icon = icons.GetIconByIndex(i);
                EXPECT_TRUE(icon.IsOk());
                EXPECT_EQ(icon.GetWidth(), icon.GetHeight());
                // Accepts just these four widths, and the check above makes each icon square.
                EXPECT_EQ(std::set<int>({16, 32, 48, 256}).count(icon.GetWidth()), 1u) << icon.GetWidth();
            }
            // A taskbar button of its own, though its owner, the hidden frame, has none.
            if (const std::optional<bool> own = TestPlatform::OwnTaskbarButton(wizard->GetHandle()))
            {
                // Reached only if the platform gives an answer; an empty optional skips the check.
                EXPECT_TRUE(*own);
            }
        }));
}

// Pages prepare themselves only when reached forward, so showing a page
// backward checks the frame without depending on what the pages hold.
wxWizardPage* LastPage(ImportWizard* wizard)
{
    // Follows GetNext until a page has no successor. Returns null if the wizard has no current
    // page.
    wxWizardPage* page = wizard->GetCurrentPage();
    while (page && page->GetNext())
        page = page->GetNext();
    return page;
}

TEST_F(WizardFrameTest, BackIsEnabledAfterTheFirstPageAndTheLastShowsFinish)
{
    wxTEST_DIALOG(frame->RunImportWizard(*installation, *help), ExpectWizard([&](ImportWizard* wizard) {
                      wxWizardPage* first = wizard->GetCurrentPage();
                      // The false means "not going forward".
                      ASSERT_TRUE(wizard->ShowPage(first->GetNext(), false));
                      EXPECT_TRUE(wizard->FindWindow(wxID_BACKWARD)->IsEnabled());
                      EXPECT_EQ(wizard->FindWindow(wxID_FORWARD)->GetLabel(), _("&Next >"));
                      // Jumps over the pages between, so the last page is reached without filling
                      // in the others.
                      ASSERT_TRUE(wizard->ShowPage(LastPage(wizard), false));
                      EXPECT_NE(dynamic_cast<ImportPage*>(wizard->GetCurrentPage()), nullptr);
                      EXPECT_TRUE(wizard->FindWindow(wxID_BACKWARD)->IsEnabled());
                      EXPECT_EQ(wizard->FindWindow(wxID_FORWARD)->GetLabel(), _("&Finish"));
                      // Going back to the start shows that the button is disabled again, not just
                      // disabled at creation.
                      ASSERT_TRUE(wizard->ShowPage(first, false));
                      EXPECT_FALSE(wizard->FindWindow(wxID_BACKWARD)->IsEnabled());
                  }));
}

TEST_F(WizardFrameTest, HelpOpensTheHelpFileAtIndexOnAnyPage)
{
    wxTEST_DIALOG(frame->RunImportWizard(*installation, *help), ExpectWizard([&](ImportWizard* wizard) {
                      Press(wizard, wxID_HELP);
                      // The second press comes from the last page, so both ends of the chain must
                      // ask for the same topic.
                      ASSERT_TRUE(wizard->ShowPage(LastPage(wizard), false));
                      Press(wizard, wxID_HELP);
                  }));
    const wxString expected = config->GetPath("pelgath_en.chm", Program) + "|index.html";
    ASSERT_EQ(viewer.shown.size(), 2u);
    EXPECT_EQ(viewer.shown[0], expected);
    EXPECT_EQ(viewer.shown[1], expected);
}

TEST_F(WizardFrameTest, CancellingOnTheImportPageImportsNothing)
{
    // Made empty beforehand, so whatever is found in it later was written during the run.
    ASSERT_TRUE(wxMkdir(folder + "/data"));
    // Moves the program folder into the temporary one, where a log file could really be created
    // and would be noticed.
    config->SetPath(folder, Program);
    wxTEST_DIALOG(frame->RunImportWizard(*installation, *help),
                  ExpectWizard([&](ImportWizard* wizard) { ASSERT_TRUE(wizard->ShowPage(LastPage(wizard), false)); }));
    // Opens the store anew to see what was saved, not what config holds in memory. The true
    // arguments count subgroups as well.
    const auto stored = store->Open();
    EXPECT_EQ(stored->store().GetNumberOfEntries(true) + stored->store().GetNumberOfGroups(true), 0u)
        << "nothing was written to the store";
    EXPECT_FALSE(wxFileExists(folder + "/Pelgath.log"));
    wxDir data(folder + "/data");
    wxString any;
    EXPECT_FALSE(data.GetFirst(&any)) << any;
}

} // namespace
