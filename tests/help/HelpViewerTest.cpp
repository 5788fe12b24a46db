/*
 * Drives ChmHelpViewer with real windows and checks the frame, its title and the text of the page
 * after opening topics, following links and closing. Loading and deletion happen through the event
 * loop, so a test calls Settle after an action before it looks at the result. The viewer is given
 * the fixture's owner frame, and the last test relies on the help window going away with that
 * frame. One test runs a modal dialog and clicks with a simulated mouse, so it needs a display
 * that takes input.
 */
#include "app/ChmHelpViewer.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/uiaction.h>

#include <cstdlib>

namespace
{
wxString ProgramFile(const wxString& name)
{
    // With the variable unset the name is taken under "/", since a null pointer must not reach
    // wxString.
    const char* dir = std::getenv("PELGATH_PROGRAM_DIR");
    return wxString(dir != nullptr ? dir : "") + "/" + name;
}

wxString PageText(const ChmHelpViewer& viewer)
{
    // Without a help window the text is empty, so a check for some words fails instead of crashing
    // on a null pointer.
    return viewer.GetHtmlWindow() != nullptr ? viewer.GetHtmlWindow()->ToText() : wxString();
}

// Lets pending deletions and the loading of pages happen.
void Settle()
{
    // More than one round, because handling an event may queue another, and a destroyed frame is
    // deleted in idle time.
    for (int i = 0; i < 5; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxYield();
    }
}

// Searches depth first through the tree of cells and gives the first match in page order. A null
// `first`, as for a cell without children, gives null and ends the recursion.
wxHtmlCell* FindLinkCell(wxHtmlCell* first, const wxString& href)
{
    for (wxHtmlCell* cell = first; cell != nullptr; cell = cell->GetNext())
    {
        // Only cells without children are asked: a container would answer for whichever child lies
        // at its origin, and its own position is not that of the link.
        wxHtmlLinkInfo* link = cell->GetFirstChild() == nullptr ? cell->GetLink() : nullptr;
        if (link != nullptr && link->GetHref() == href)
            return cell;
        if (wxHtmlCell* inner = FindLinkCell(cell->GetFirstChild(), href))
            return inner;
    }
    return nullptr;
}

// The screen position of the middle of the first word of the link to `href`.
bool FindLink(wxHtmlWindow* html, const wxString& href, wxPoint& where)
{
    wxHtmlCell* cell = FindLinkCell(html->GetInternalRepresentation(), href);
    if (cell == nullptr)
        return false;
    // The cell's position counts from the top left of the page. Half its size is added, so a word
    // 40 wide and 16 high gives an offset of (20, 8); the scroll position and then the window's
    // place on the screen are applied after that.
    wxPoint inPage = cell->GetAbsPos() + wxPoint(cell->GetWidth() / 2, cell->GetHeight() / 2);
    where = html->ClientToScreen(html->CalcScrolledPosition(inPage));
    return true;
}

class HelpViewerTest : public testing::Test
{
protected:
    void SetUp() override { owner = new wxFrame(nullptr, wxID_ANY, "owner"); }
    void TearDown() override
    {
        // A test that destroys the owner itself sets the pointer to null, which keeps the frame
        // from being destroyed twice.
        if (owner != nullptr)
            owner->Destroy();
        // Carries out the pending deletion now, so no window of this test is left for the next
        // one.
        Settle();
    }

    wxFrame* owner = nullptr;
};
} // namespace

TEST_F(HelpViewerTest, ShowsTheIndexOfTheHelpFileInAWindowThatIsNotModal)
{
    ChmHelpViewer viewer(owner);
    viewer.ShowTopic(ProgramFile("pelgath_en.chm"), "index.html");
    Settle();
    ASSERT_NE(nullptr, viewer.GetFrame());
    EXPECT_TRUE(viewer.GetFrame()->IsShown());
    EXPECT_EQ(owner, viewer.GetFrame()->GetParent());
    EXPECT_EQ("Pelgath Help", viewer.GetFrame()->GetTitle());
    EXPECT_TRUE(PageText(viewer).Contains("Pelgath copies the observations"));
}

TEST_F(HelpViewerTest, ALinkOpensTheOtherTopicOfTheSameFile)
{
    ChmHelpViewer viewer(owner);
    viewer.ShowTopic(ProgramFile("pelgath_en.chm"), "index.html");
    Settle();
    // Calls the link handler directly, without a mouse, so this test does not depend on where the
    // link is drawn.
    viewer.GetHtmlWindow()->OnLinkClicked(wxHtmlLinkInfo("messages.html"));
    Settle();
    EXPECT_EQ("What the messages mean", viewer.GetFrame()->GetTitle());
    EXPECT_TRUE(PageText(viewer).Contains("Pelora program is incorreclty configured."));

    // A link to a missing topic must put a message naming topic and help file on the page.
    viewer.GetHtmlWindow()->OnLinkClicked(wxHtmlLinkInfo("missing.html"));
    Settle();
    EXPECT_TRUE(PageText(viewer).Contains("The topic missing.html cannot be found in the help file "
                                          + ProgramFile("pelgath_en.chm") + "."))
        << PageText(viewer);
}

// Help is asked for from the wizard, which runs modally; the help window
// must still take clicks while the wizard waits.
TEST_F(HelpViewerTest, ALinkCanBeClickedWhileAModalDialogRuns)
{
    ChmHelpViewer viewer(owner);
    // The dialog's name lets it pass the hook in the test's main, which cancels other modal
    // dialogs. It covers x from 0 to 200, and the help window is moved to 250, so the dialog does
    // not lie over the link.
    wxDialog dialog(owner, wxID_ANY, "modal", wxPoint(0, 0), wxSize(200, 150), wxDEFAULT_DIALOG_STYLE,
                    "modal-under-test");
    wxString titleAfterClick;
    // ShowModal blocks until the dialog ends, so the steps are queued beforehand and run from the
    // dialog's own event loop. The captured locals outlive them because ShowModal returns after
    // EndModal.
    dialog.CallAfter([&] {
        viewer.ShowTopic(ProgramFile("pelgath_en.chm"), "index.html");
        viewer.GetFrame()->SetPosition(wxPoint(250, 0));
        // Waits for at most 40 pauses of 50 ms, about two seconds, and stops as soon as the window
        // is shown.
        for (int i = 0; i < 40 && !viewer.GetHtmlWindow()->IsShownOnScreen(); ++i)
        {
            wxMilliSleep(50);
            Settle();
        }
        wxMilliSleep(100);
        Settle();
        wxPoint where;
        if (FindLink(viewer.GetHtmlWindow(), "folder.html", where))
        {
            wxUIActionSimulator mouse;
            mouse.MouseMove(where);
            // Lets the window handle the mouse's arrival over the link before the button is
            // pressed.
            Settle();
            mouse.MouseClick();
            // The title changes once the new topic is loaded; after 100 pauses of 50 ms the wait
            // is given up and the check of the title fails.
            for (int i = 0; i < 100 && viewer.GetFrame()->GetTitle() != "Page 2: Folder"; ++i)
            {
                wxMilliSleep(50);
                Settle();
            }
        }
        else
        {
            // Records the failure without leaving the function, because EndModal below must still
            // be reached or ShowModal would never return.
            ADD_FAILURE() << "no link to folder.html on the index page";
        }
        titleAfterClick = viewer.GetFrame()->GetTitle();
        dialog.EndModal(wxID_OK);
    });
    dialog.ShowModal();
    EXPECT_EQ("Page 2: Folder", titleAfterClick);
}

TEST_F(HelpViewerTest, AMissingFileOrTopicIsNamedInTheWindow)
{
    ChmHelpViewer viewer(owner);
    // The window is expected to open even though the file does not exist, since the message is
    // shown in its page.
    viewer.ShowTopic("/no/such/folder/pelora_en.chm", "index.html");
    Settle();
    ASSERT_NE(nullptr, viewer.GetFrame());
    EXPECT_TRUE(viewer.GetFrame()->IsShown());
    EXPECT_TRUE(PageText(viewer).Contains("The help file /no/such/folder/pelora_en.chm cannot be opened."))
        << PageText(viewer);

    viewer.ShowTopic(ProgramFile("pelgath_en.chm"), "contents.html");
    Settle();
    EXPECT_TRUE(PageText(viewer).Contains("The topic contents.html cannot be found in the help file "
                                          + ProgramFile("pelgath_en.chm") + "."))
        << PageText(viewer);
}

TEST_F(HelpViewerTest, TheWindowOpensAgainAfterTheUserClosedItAndGoesWithItsOwner)
{
    ChmHelpViewer viewer(owner);
    viewer.ShowTopic(ProgramFile("pelgath_de.chm"), "index.html");
    Settle();
    ASSERT_NE(nullptr, viewer.GetFrame());
    EXPECT_EQ("Pelgath-Hilfe", viewer.GetFrame()->GetTitle());
    viewer.GetFrame()->Close();
    Settle();
    // The viewer must have dropped its pointer to the closed frame; ShowTopic then has to make a
    // new one.
    EXPECT_EQ(nullptr, viewer.GetFrame());

    viewer.ShowTopic(ProgramFile("pelgath_en.chm"), "files.html");
    Settle();
    ASSERT_NE(nullptr, viewer.GetFrame());
    EXPECT_TRUE(PageText(viewer).Contains("Pelgath.log"));

    owner->Destroy();
    // The owner is gone from here on, and TearDown must not touch it again.
    owner = nullptr;
    Settle();
    EXPECT_EQ(nullptr, viewer.GetFrame());
}
