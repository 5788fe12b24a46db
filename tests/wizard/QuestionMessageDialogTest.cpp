#include "wizard/PageReporter.h"
#include "wizard/QuestionMessageDialog.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#ifdef __WINDOWS__
#include <wx/msw/wrapwin.h>
#endif

namespace
{

const char* const errorText = "PCOBS  database file 'C:\\obs\\ABCCumulative.txt' cannot be opened.";
const char* const errorCaption = "Import PCObs data";

class ExpectQuestionBox : public wxExpectModalBase<QuestionMessageDialog, ExpectQuestionBox>
{
protected:
    int OnInvoked(QuestionMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), errorText);
        EXPECT_EQ(dialog->GetCaption(), errorCaption);
        EXPECT_EQ(dialog->GetMessageDialogStyle() & (wxICON_MASK | wxOK | wxCANCEL | wxYES_NO),
                  wxICON_QUESTION | wxOK);
        return wxID_OK;
    }
};

class QuestionMessageDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        owner = new wxFrame(nullptr, wxID_ANY, "Pelgath");
        owner->Show();
    }
    void TearDown() override { owner->Destroy(); }

    wxFrame* owner = nullptr;
};

TEST_F(QuestionMessageDialogTest, AnImportRunsErrorIsAskedWithTheQuestionBox)
{
    wxStaticText* status = new wxStaticText(owner, wxID_ANY, wxString());
    PageReporter reporter(owner, status);
    wxTEST_DIALOG(reporter.ReportError(errorText, errorCaption), ExpectQuestionBox());
}

#ifdef __WINDOWS__

// What the box on the screen showed, seen from the thread's timer while the
// box runs its own message loop.
struct ShownBox
{
    HWND window = nullptr;
    HWND owner = nullptr;
    wxString title;
    wxString text;
    bool questionIcon = false;
    bool otherIcon = false;
};

ShownBox shown;
int timerTicks = 0;

BOOL CALLBACK NoteChild(HWND child, LPARAM)
{
    wchar_t className[32] = L"";
    GetClassNameW(child, className, 32);
    if (wxString(className).CmpNoCase("Static") != 0)
        return TRUE;
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
    {
        const HICON icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        (icon == LoadIconW(nullptr, IDI_QUESTION) ? shown.questionIcon : shown.otherIcon) = true;
        return TRUE;
    }
    wchar_t text[512] = L"";
    GetWindowTextW(child, text, 512);
    shown.text += text;
    return TRUE;
}

BOOL CALLBACK FindBox(HWND window, LPARAM)
{
    wchar_t className[32] = L"";
    GetClassNameW(window, className, 32);
    if (!IsWindowVisible(window) || wxString(className) != "#32770")
        return TRUE;
    shown.window = window;
    return FALSE;
}

void CALLBACK InspectAndClose(HWND, UINT, UINT_PTR timer, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), FindBox, 0);
    if (!shown.window && ++timerTicks < 100)
        return;
    KillTimer(nullptr, timer);
    if (!shown.window)
        return;
    wchar_t title[256] = L"";
    GetWindowTextW(shown.window, title, 256);
    shown.title = title;
    shown.owner = GetWindow(shown.window, GW_OWNER);
    EnumChildWindows(shown.window, NoteChild, 0);
    PostMessageW(shown.window, WM_COMMAND, IDOK, 0);
}

// The box really runs here, named so that the test main lets it through.
TEST_F(QuestionMessageDialogTest, WindowsShowsItsClassicMessageBoxWithTheQuestionIcon)
{
    QuestionMessageDialog box(owner, errorText, errorCaption);
    box.SetName("modal-under-test");
    shown = ShownBox();
    timerTicks = 0;
    ASSERT_NE(SetTimer(nullptr, 0, 50, InspectAndClose), 0u);
    EXPECT_EQ(box.ShowModal(), wxID_OK);

    ASSERT_NE(shown.window, nullptr) << "no message box was shown";
    EXPECT_EQ(shown.title, errorCaption);
    EXPECT_EQ(shown.text, errorText);
    EXPECT_TRUE(shown.questionIcon);
    EXPECT_FALSE(shown.otherIcon);
    EXPECT_EQ(shown.owner, static_cast<HWND>(owner->GetHWND()));
    EXPECT_FALSE(IsWindow(shown.window)) << "OK closed it";
}

#endif

} // namespace
