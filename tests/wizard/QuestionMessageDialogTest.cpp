/*
 * Sends an import error through PageReporter and checks the box that results, in two ways. The
 * first test catches the dialog object before it shows and reads its properties; the second lets
 * the system's box appear and reads its window. Both compare with the same text and caption, so
 * the two views must agree.
 */
#include "ShownMessageBox.h"
#include "wizard/QuestionMessageDialog.h"
#include "wizard/PageReporter.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/testing.h>

namespace
{

const char* const errorText = "PCOBS  database file 'C:\\obs\\ABCCumulative.txt' cannot be opened.";
const char* const errorCaption = "Import PCObs data";

// The template argument makes the dialog's class part of the check: a box of another type fails
// the test.
class ExpectQuestionBox : public wxExpectModalBase<QuestionMessageDialog, ExpectQuestionBox>
{
protected:
    int OnInvoked(QuestionMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), errorText);
        EXPECT_EQ(dialog->GetCaption(), errorCaption);
        // The mask includes the button flags, so OK must be the only button.
        EXPECT_EQ(dialog->GetMessageDialogStyle() & (wxICON_MASK | wxOK | wxCANCEL | wxYES_NO), wxICON_QUESTION | wxOK);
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
    // Destroying the frame also destroys the status text that each test creates as its child, so
    // the tests delete neither.
    void TearDown() override { owner->Destroy(); }

    wxFrame* owner = nullptr;
};

TEST_F(QuestionMessageDialogTest, AnImportRunsErrorIsAskedWithTheQuestionBox)
{
    wxStaticText* status = new wxStaticText(owner, wxID_ANY, wxString());
    PageReporter reporter(owner, status);
    wxTEST_DIALOG(reporter.ReportError(errorText, errorCaption), ExpectQuestionBox());
}

TEST_F(QuestionMessageDialogTest, WindowsShowsItsClassicMessageBoxWithTheQuestionIcon)
{
    // Elsewhere nothing would look at the box or close it, so the test must stop before reporting
    // the error.
    if (!ShownMessageBox::Available())
        GTEST_SKIP() << "only Windows shows a message box of the system's own";
    wxStaticText* status = new wxStaticText(owner, wxID_ANY, wxString());
    PageReporter reporter(owner, status);
    ShownMessageBox box;
    reporter.ReportError(errorText, errorCaption);

    ASSERT_TRUE(box.Seen());
    EXPECT_EQ(box.Title(), errorCaption);
    EXPECT_EQ(box.Text(), errorText);
    EXPECT_EQ(box.Icon(), wxICON_QUESTION);
    // The box must belong to the frame given to the reporter.
    EXPECT_EQ(box.Owner(), owner->GetHandle());
}

} // namespace
