#ifndef PELGATH_PAGEREPORTER_H
#define PELGATH_PAGEREPORTER_H

#include "import/run/ImportReporter.h"

class wxStaticText;
class wxWindow;

// Shows an import run's reports on the import page: the status in the page's
// text, everything else in message boxes.  One reporter serves one run.
class PageReporter : public ImportReporter
{
public:
    PageReporter(wxWindow* page, wxStaticText* statusText);

    void SetStatus(const wxString& text) override;
    void ReportError(const wxString& message, const wxString& caption) override;
    void ReportRejected(const wxString& message, const wxString& caption, const TextFilePlace& list) override;
    void ReportWarning(const wxString& message, const wxString& caption) override;
    void ReportCount(const wxString& message, const wxString& caption) override;

private:
    // The rejection box's check box, which tells where the list is.
    static wxString RejectionCheckBoxText(const TextFilePlace& list);

    wxWindow* page;
    wxStaticText* statusText;
    // Set when the user has asked to see no more rejections of this run.
    bool rejectionsHidden = false;
};

#endif
