#ifndef PELGATH_IMPORTRUN_H
#define PELGATH_IMPORTRUN_H

#include "import/ImportOptions.h"

#include <functional>
#include <string>
#include <string_view>

class ImportReporter;
struct ObservationRecord;

// One import: every selected observer's source records of the chosen format
// appended to that observer's ".obs" file, the log, "Users" and the count.
class ImportRun
{
public:
    ImportRun(const ImportOptions& options, ImportReporter& reporter);

    void Run();

    // What the readers use.
    const ImportOptions& options() const { return importOptions; }
    ImportReporter& reporter() { return runReporter; }

    // The per-observer sequence: makes `code` the current observer, opens its
    // observation file, reads its instrument, calls readSource, then saves,
    // counts and closes.  readSource returns false when it has ended the run
    // (after reporting through Fail).  The result is false when the run must
    // end; a code that cannot name a file is reported and skipped (true).
    bool ObserverPass(const wxString& code, const std::function<bool()>& readSource);

    // Sets scope and id and appends the record to the observer's file.  False
    // when the table cannot take it: the run has then ended (through Fail)
    // and the observer's table is dropped unsaved.
    bool AddRecord(ObservationRecord& record);

    // Reports the error that ends the run.
    void Fail(const wxString& message, const wxString& caption);

    // A Julian Date text with either decimal separator, as a number.
    double ConvertJulianDate(std::string_view text) const;

    int importedCount = 0;
    char nativeDecimal = '.';
    char foreignDecimal = ',';

private:
    void RegisterObservers();
    // The caption of the chosen format's messages.
    wxString Caption() const;

    const ImportOptions& importOptions;
    ImportReporter& runReporter;
    std::string observerScope;
    // The decimal point strtod takes, NUL for neither "." nor ",".  Run
    // probes it again and sets the separators from it; probed when the run
    // is made too, for a run whose dates are converted without Run.
    char decimalPoint;
};

#endif
