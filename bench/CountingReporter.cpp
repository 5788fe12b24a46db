/*
 * Counts an import's messages and drops their texts except the first error's; warnings and
 * rejections share one count, and status texts are ignored.
 */
#include "CountingReporter.h"

void CountingReporter::SetStatus(const wxString&) {}

void CountingReporter::ReportError(const wxString& message, const wxString&)
{
    if (errors++ == 0)
        firstError = message;
}

void CountingReporter::ReportRejected(const wxString&, const wxString&)
{
    ++rejected;
}

void CountingReporter::ReportWarning(const wxString&, const wxString&)
{
    ++rejected;
}

void CountingReporter::ReportCount(const wxString&, const wxString&)
{
    ++counts;
}
