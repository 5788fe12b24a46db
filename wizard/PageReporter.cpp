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

void PageReporter::ReportRejected(const wxString& message, const wxString& caption, const TextFilePlace& list)
{
    // Data with many stars the catalogue lacks gives one box for each
    // observation; the way out of them is on every box.
    if (rejectionsHidden)
        return;
    wxRichMessageDialog box(page, message, caption, wxOK | wxICON_EXCLAMATION | wxCENTRE);
    box.ShowCheckBox(RejectionCheckBoxText(list));
    box.ShowModal();
    rejectionsHidden = box.IsCheckBoxChecked();
}

// Two lines: on one, the box would be twice as wide as the wizard.  A list
// that could not be written is not promised.
wxString PageReporter::RejectionCheckBoxText(const TextFilePlace& list)
{
    switch (list.folder)
    {
    case TextFilePlace::programFolder:
        return _("Do not show the other rejections of this import.\nEvery rejected observation is listed in "
                 "Pelgath-rejected.txt.");
    case TextFilePlace::userFolder:
        return wxString::Format(
            _("Do not show the other rejections of this import.\nEvery rejected observation is listed in %s."),
            list.path);
    case TextFilePlace::nowhere:
        break;
    }
    return _("Do not show the other rejections of this import.");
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
