#ifndef PELGATH_TESTS_SUPPORT_RECORDINGREPORTER_H
#define PELGATH_TESTS_SUPPORT_RECORDINGREPORTER_H

#include "import/run/ImportReporter.h"

#include <wx/string.h>

#include <vector>

// Keeps what an import run tells the user, shows nothing.  The tests keep
// every text; the fuzzers and the benchmark keep only the tally (and the
// first error, so that a broken run can say why), so that a long run is not
// slowed by a growing list of texts.
class RecordingReporter : public ImportReporter
{
public:
    enum Keeping
    {
        keepTexts,
        keepTally,
    };

    struct Message
    {
        wxString text;
        wxString caption;
    };

    // How many of each came; kept in either way.
    struct Tally
    {
        long errors = 0;
        long rejected = 0;
        long warnings = 0;
        long counts = 0;
    };

    explicit RecordingReporter(Keeping keeping = keepTexts);

    void SetStatus(const wxString& text) override;
    void ReportError(const wxString& message, const wxString& caption) override;
    void ReportRejected(const wxString& message, const wxString& caption, const TextFilePlace& list) override;
    void ReportWarning(const wxString& message, const wxString& caption) override;
    void ReportCount(const wxString& message, const wxString& caption) override;

    // The texts, kept only with keepTexts.
    std::vector<wxString> statuses;
    std::vector<Message> errors;
    // The rejected observations, which the user may hide, in the order they
    // came.
    std::vector<Message> rejected;
    // Where the list of rejected observations took each rejection's line.
    std::vector<TextFilePlace> listings;
    // What is always shown and the run goes past: skipped observers, a list
    // of observers that cannot be saved.
    std::vector<Message> warnings;
    std::vector<Message> counts;

    Tally tally;
    wxString firstError;

private:
    Keeping keeping;
};

#endif
