#ifndef PELGATH_IMPORTRUN_H
#define PELGATH_IMPORTRUN_H

#include "import/reader/JulianDateReader.h"
#include "import/reader/RecordSink.h"
#include "import/run/HostInstallation.h"
#include "import/run/ImportOptions.h"
#include "import/run/NewRecords.h"
#include "import/run/RejectionList.h"
#include "import/run/SourceFormat.h"
#include "store/ObservationFile.h"
#include "system/SystemError.h"

#include <functional>

class ImportReporter;
class SourceReader;

// One import: every selected observer's source records of the chosen format
// appended to that observer's ".obs" file, the log, "Users" and the count.
// The readers hand it their work as to any sink.
class ImportRun : public RecordSink
{
public:
    // The run reads and writes the host's files through `host`.
    ImportRun(const ImportOptions& options, ImportReporter& reporter, const HostInstallation& host);

    void Run();

    // A new record at the end of the observer's file, numbered, with the
    // observer's scope and every other byte zero.  nullptr when the table
    // cannot take it: the run has then ended and the observer's table is
    // dropped unsaved.
    unsigned char* NewRecord() override;
    // With skipStored, the record filled last is taken back when the file
    // holds its observation already.
    bool RecordFilled() override;
    // Listed in "Pelgath-rejected.txt" and shown, unless the user has asked
    // to see no more.
    void Rejected(std::string_view observer, const wxString& message,
                  const std::vector<std::string_view>& fields) override;
    // The import log's line for the file.
    void SourceRead(const wxString& path) override;
    void CannotOpen(const wxString& message, const SystemError& why) override;
    void CannotRead(const wxString& message, const SystemError& why = SystemError()) override;

    // The Julian Dates' decimal separators under the locale found when the
    // run was made.
    const JulianDateReader& julianDates() const { return dates; }

private:
    // The tests' way to a single observer's pass and to the count.
    friend class ImportRunTestAccess;

    // What becomes of the observer's table when the run ends on it.
    enum class Table
    {
        // Saved when the program ends, as the host's own reader leaves it.
        kept,
        // Nothing of it may reach the disk, now or at exit, and the old file
        // stays as it was.
        dropped
    };

    // The per-observer sequence for a code that can name an observation file:
    // opens the observer's observation file, reads its instrument, calls
    // readSource, then saves, counts and closes.  readSource returns false
    // when the run has ended.  The result is false when the run must end.
    bool ObserverPass(const wxString& code, const std::function<bool()>& readSource);
    bool Save();

    // Each selected observer in turn; a code that cannot name a file is
    // reported and skipped.  False when the run has ended.
    bool ReadObservers(SourceReader& reader);
    // Whatever ends the run comes here: the message (and the system's
    // reason, when there is one) is reported once, and the table is left as
    // `table` says.
    void End(const wxString& message, const SystemError& why, Table table);
    // The final message: the count, and what was skipped.
    wxString CountMessage() const;
    void RegisterObservers();
    // The caption of the chosen format's messages.
    wxString Caption() const;

    const ImportOptions& importOptions;
    ImportReporter& runReporter;
    const HostInstallation installation;
    ObservationFile& observations;
    const SourceFormatInfo& format;
    NewRecords newRecords;
    const JulianDateReader dates;
    // Opened at the first rejection, open to the end of the run.
    RejectionList rejections;
    // The code of the observer being read, for the log.
    wxString currentCode;
    int importedCount = 0;
    // Observations left out because the files held them (skipStored).
    int skippedCount = 0;
};

#endif
