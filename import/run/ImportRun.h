#ifndef PELGATH_IMPORTRUN_H
#define PELGATH_IMPORTRUN_H

#include "import/run/HostInstallation.h"
#include "import/run/ImportOptions.h"
#include "import/reader/JulianDateReader.h"
#include "import/run/SourceFormat.h"
#include "store/ObservationFile.h"
#include "store/ObservationRecord.h"
#include "system/SystemError.h"

#include <climits>
#include <cstring>
#include <functional>

class ImportReporter;
class SourceReader;

// One import: every selected observer's source records of the chosen format
// appended to that observer's ".obs" file, the log, "Users" and the count.
class ImportRun
{
public:
    // The run reads and writes the host's files through `host`.
    ImportRun(const ImportOptions& options, ImportReporter& reporter, const HostInstallation& host);

    void Run();

    // What the readers use.
    const ImportOptions& options() const { return importOptions; }
    ImportReporter& reporter() { return runReporter; }
    const HostInstallation& host() const { return installation; }

    // A new record at the end of the observer's file, numbered, with the
    // observer's scope and every other byte zero, for the reader to fill in
    // place.  nullptr when the table cannot take it: the run has then ended
    // (through Fail) and the observer's table is dropped unsaved.  With
    // skipStored, the record is taken back again once it is filled (at the
    // next NewRecord, or at the end of the observer's source) when the file
    // holds its observation already.
    // Inline: it is called for every record, from the readers' loops.
    unsigned char* NewRecord()
    {
        if (!SettleNewRecord())
            return nullptr;
        // The records so far are filled in and kept: they can go to the disk
        // while this one and the next are made.
        observations.WriteAhead();
        unsigned char* record = observations.AppendRecord();
        if (record == nullptr)
            return NoRoomForRecord();
        std::memcpy(record, blankRecord, sizeof blankRecord);
        // The file's NextId, counted here: the records are numbered in the
        // order they are added, and only NewRecord and SettleNewRecord change
        // the table during a pass.  The largest id has no higher number after
        // it.
        lastId = nextId;
        nextId = lastId == INT_MAX ? INT_MAX : lastId + 1;
        ObservationRecord::SetPackedId(record, lastId);
        newRecordPending = importOptions.skipStored;
        return record;
    }

    // Reports the error that ends the run, under the caption of the format's
    // boxes.  What the observer's table holds stays in it, for the save when
    // the program ends; with skipStored its last record is settled first,
    // as every other.
    void Fail(const wxString& message);
    // Ends the run with the message (and the system's reason, when there is
    // one), the observer's table dropped unsaved: nothing of it may reach the
    // disk, now or at exit, and the old file stays as it was.  For a source
    // that could not be read to its end, and the run's own failures.
    void Abandon(const wxString& message, SystemError why = SystemError());
    // The import log's line for a source file of the observer.
    void LogSource(const wxString& code, const wxString& sourcePath);

    const JulianDateReader& julianDates() const { return dates; }

private:
    // The tests' way to a single observer's pass and to the count.
    friend class ImportRunTestAccess;

    // The per-observer sequence for a code that can name an observation file:
    // opens the observer's observation file, reads its instrument, calls
    // readSource, then saves, counts and closes.
    // readSource returns false when it has ended the run (after reporting
    // through Fail).  The result is false when the run must end.
    bool ObserverPass(const wxString& code, const std::function<bool()>& readSource);

    // Each selected observer in turn; a code that cannot name a file is
    // reported and skipped.  False when the run has ended.
    bool ReadObservers(SourceReader& reader);
    // Takes back the record filled last when it repeats one the observer's
    // file holds.  False when the run has ended.
    bool SettleNewRecord() { return !newRecordPending || SettlePendingRecord(); }
    bool SettlePendingRecord();
    // Ends the run for want of memory for a new record; nullptr.
    unsigned char* NoRoomForRecord();
    void Report(const wxString& message);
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
    // What every new record of the current observer starts as: zeros and
    // the observer's scope.  Copied whole, it costs a few moves; clearing
    // and filling each record costs a string instruction and a copy.
    unsigned char blankRecord[ObservationRecord::size] = {};
    const JulianDateReader dates;
    int importedCount = 0;
    // Observations left out because the files held them (skipStored).
    int skippedCount = 0;
    // Set while a record that may yet be taken back is in the table.
    bool newRecordPending = false;
    // The number of the record added last, and of the next.
    int lastId = 0;
    int nextId = 1;
};

#endif
