/*
 * Checks HtmlHelpViewer on Windows, first the target string it builds and then the window that
 * opens for it. The viewer's window is found by enumerating the top-level windows, by class name
 * and process id. CloseViewer runs around each test and between the two languages, since a window
 * left open would be taken for the next one.
 */
#include "app/HtmlHelpViewer.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/msw/wrapwin.h>
#include <wx/utils.h>

#include <cstdlib>

namespace
{
wxString ProgramFile(const wxString& name)
{
    const char* dir = std::getenv("PELGATH_PROGRAM_DIR");
    return wxString(dir != nullptr ? dir : "") + "/" + name;
}

// Called by EnumWindows for one window after another. TRUE goes on to the next, FALSE stops with
// the match stored through `found`; if nothing matches, the caller's null stays.
BOOL CALLBACK FindViewer(HWND window, LPARAM found)
{
    wchar_t className[32] = L"";
    GetClassNameW(window, className, 32);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || wxString(className) != "HH Parent")
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The viewer's frame, which the HTML Help viewer gives this class, in this
// process: other programs' help stays out of the test.
HWND ViewerWindow()
{
    HWND viewer = nullptr;
    EnumWindows(FindViewer, reinterpret_cast<LPARAM>(&viewer));
    return viewer;
}

wxString WindowTitle(HWND window)
{
    // Holds up to 255 characters and the end mark; a window without a title leaves the text empty.
    wchar_t title[256] = L"";
    GetWindowTextW(window, title, 256);
    return title;
}

void CloseViewer()
{
    // The window is looked up anew in each round, and the wait ends after 50 pauses of 20 ms,
    // about a second, if it does not close.
    for (int i = 0; i < 50 && ViewerWindow() != nullptr; ++i)
    {
        SendMessageW(ViewerWindow(), WM_CLOSE, 0, 0);
        wxTheApp->ProcessPendingEvents();
        wxMilliSleep(20);
    }
}

class HtmlHelpViewerTest : public testing::Test
{
protected:
    void SetUp() override { CloseViewer(); }
    void TearDown() override { CloseViewer(); }
};
} // namespace

TEST_F(HtmlHelpViewerTest, TargetNamesTheTopicInsideTheFileAndTheDefaultWindow)
{
    EXPECT_EQ(HtmlHelpViewer::Target("C:\\Pelora\\pelgath_en.chm", "index.html"),
              "C:\\Pelora\\pelgath_en.chm::/index.html>default");
    EXPECT_EQ(HtmlHelpViewer::Target("D:\\Program Files\\Pelora\\pelora_en.chm", "messages.html"),
              "D:\\Program Files\\Pelora\\pelora_en.chm::/messages.html>default");
}

// The viewer's window carries the title of the help file it opened.
TEST_F(HtmlHelpViewerTest, ShowingATopicOpensTheViewerOnThatFile)
{
    struct Case
    {
        const char* file;
        const char* title;
    };
    for (const Case& c : {Case{"pelgath_en.chm", "Pelgath Help"}, Case{"pelgath_de.chm", "Pelgath-Hilfe"}})
    {
        ASSERT_TRUE(wxFileExists(ProgramFile(c.file))) << c.file;
        HtmlHelpViewer().ShowTopic(ProgramFile(c.file), "index.html");
        const HWND viewer = ViewerWindow();
        ASSERT_NE(viewer, nullptr) << c.file;
        EXPECT_TRUE(IsWindowVisible(viewer));
        EXPECT_EQ(GetParent(viewer), nullptr) << "the viewer belongs to the desktop, not to a window of ours";
        EXPECT_EQ(WindowTitle(viewer), c.title);
        CloseViewer();
        // Makes sure that the German case cannot find the English window.
        EXPECT_EQ(ViewerWindow(), nullptr);
    }
}
