#include "wizard/PageReporter.h"

#include "wizard/QuestionMessageDialog.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/richmsgdlg.h>
#include <wx/stattext.h>

PageReporter::PageReporter(wxWindow* page, wxStaticText* statusText)
    : page(page),
      statusText(statusText)
{
}

void PageReporter::SetStatus(const wxString& text)
{
    statusText->SetLabelText(text);
}

void PageReporter::ReportError(const wxString& message, const wxString& caption)
{
    QuestionMessageDialog(page, message, caption).ShowModal();
}

void PageReporter::ReportRejected(const wxString& message, const wxString& caption)
{
    // Data with many stars the catalogue lacks gives one box for each
    // observation; the way out of them is on every box.
    if (rejectionsHidden)
        return;
    wxRichMessageDialog box(page, message, caption, wxOK | wxICON_EXCLAMATION | wxCENTRE);
    // Two lines: on one, the box would be twice as wide as the wizard.
    box.ShowCheckBox(_("Do not show the other rejections of this import.\nEvery rejected observation is listed in "
                       "Pelgath-rejected.txt."));
    box.ShowModal();
    rejectionsHidden = box.IsCheckBoxChecked();
}

void PageReporter::ReportWarning(const wxString& message, const wxString& caption)
{
    wxMessageBox(message, caption, wxOK | wxICON_EXCLAMATION, page);
}

void PageReporter::ReportCount(const wxString& message, const wxString& caption)
{
    // The count is the host program's way of ending an import: a plain box
    // that belongs to no window.
    wxMessageBox(message, caption);
}
