/*
 * Sorts a run's messages by kind: the tally counts them whichever way is chosen, while the texts
 * are stored only with keepTexts. Status texts have no count, so with keepTally they leave no
 * trace.
 */
#include "support/RecordingReporter.h"

RecordingReporter::RecordingReporter(Keeping keeping)
    : keeping(keeping)
{
}

void RecordingReporter::SetStatus(const wxString& text)
{
    if (keeping == keepTexts)
        statuses.push_back(text);
}

void RecordingReporter::ReportError(const wxString& message, const wxString& caption)
{
    // The count is 0 only before the first error; later ones leave firstError as it is.
    if (tally.errors++ == 0)
        firstError = message;
    if (keeping == keepTexts)
        errors.push_back({message, caption});
}

void RecordingReporter::ReportRejected(const wxString& message, const wxString& caption, const TextFilePlace& list)
{
    ++tally.rejected;
    if (keeping == keepTexts)
    {
        // Stored together, so that rejected[i] and listings[i] are about the same rejection.
        rejected.push_back({message, caption});
        listings.push_back(list);
    }
}

void RecordingReporter::ReportWarning(const wxString& message, const wxString& caption)
{
    ++tally.warnings;
    if (keeping == keepTexts)
        warnings.push_back({message, caption});
}

void RecordingReporter::ReportCount(const wxString& message, const wxString& caption)
{
    ++tally.counts;
    if (keeping == keepTexts)
        counts.push_back({message, caption});
}
