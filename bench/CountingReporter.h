#ifndef PELGATH_COUNTINGREPORTER_H
#define PELGATH_COUNTINGREPORTER_H

#include "import/ImportReporter.h"

// Shows nothing and keeps only counts, so that a long import is timed
// without a message box or a growing list of texts.
class CountingReporter : public ImportReporter
{
public:
    void SetStatus(const wxString& text) override;
    void ReportError(const wxString& message, const wxString& caption) override;
    void ReportRejected(const wxString& message, const wxString& caption) override;
    void ReportWarning(const wxString& message, const wxString& caption) override;
    void ReportCount(const wxString& message, const wxString& caption) override;

    long errors = 0;
    long rejected = 0;
    long counts = 0;
    // The first error, so a broken run can say why.
    wxString firstError;
};

#endif
