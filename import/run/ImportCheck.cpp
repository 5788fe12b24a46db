/*
 * Runs the chosen format's reader over the selected observers and counts what comes back instead
 * of saving it. Run loads the catalogue, makes the reader with this object as its sink, and gives
 * each observer a line in the report; CheckObserver opens the file, lets the reader call back into
 * the sink methods, and discards the table. Those callbacks find their observer through Current(),
 * the last line of the report, so the line must be there before the reader starts.
 */
#include "import/run/ImportCheck.h"

#include "catalogue/StarCatalogue.h"
#include "import/reader/ByteText.h"
#include "import/reader/ReaderInput.h"
#include "import/reader/SourceReader.h"
#include "import/source/ObserverFileName.h"
#include "store/ObservationFile.h"
#include "store/ObservationRecord.h"
#include "system/SystemErrorLog.h"

#include <wx/intl.h>

#include <memory>

namespace
{
// The view ends at the field's width, so a text that fills its field without a NUL does not run on
// into the next field.
wxString FieldText(const unsigned char* record, ObservationRecord::PackedText field)
{
    const char* bytes = reinterpret_cast<const char*>(record + field.offset);
    return FromBytes(UpToNul(std::string_view(bytes, field.width)));
}
} // namespace

// The options are kept by reference and must outlive the check. A format must have been chosen:
// value() throws on an empty optional.
ImportCheck::ImportCheck(const ImportOptions& options, const HostInstallation& host)
    : importOptions(options),
      installation(host),
      format(InfoOf(options.format.value()))
{
}

CheckReport ImportCheck::Run()
{
    // Every failure is the report's: the framework shows none of its own.
    const SystemErrorLog quiet;
    // Starting from an empty report keeps a second Run from adding to the first one's counts, and
    // leaves no observer line while the reader prepares.
    report = CheckReport();
    report.madeAt = std::time(nullptr);
    report.formatName = wxString::FromAscii(format.name);
    report.folder = importOptions.sourceFolder;
    report.skipStored = importOptions.skipStored;

    StarCatalogue& catalogue = installation.catalogue;
    std::unique_ptr<SourceReader> reader;
    if (catalogue.Load() != 0)
        Problem(wxString(), wxString::Format(_("Variable star database '%s' cannot be read."), catalogue.path()),
                catalogue.error(), true);
    else
    {
        const ReaderInput input{importOptions.sourceFolder, dates, catalogue};
        reader = format.MakeReader(input, *this);
        if (!reader->Prepare())
            reader.reset();
    }
    for (const wxString& code : importOptions.observers)
        CheckObserver(reader.get(), reader ? reader->FileCode(code) : code);
    // The reader was handed the catalogue, so it is released only after the last observer has been
    // read.
    catalogue.Release();
    return report;
}

// With no reader (a table of the format or the catalogue that cannot be
// read), each observer still has its line, and its file is looked at.
void ImportCheck::CheckObserver(SourceReader* reader, const wxString& code)
{
    report.observers.emplace_back();
    Current().code = code;
    // What all observers share stops an import before the first of them.
    if (report.stopsAt && report.stopsAt->empty())
        report.stopsAt = code;
    // This does not count as a stop, since the import too warns about such a code and goes on with
    // the next. The line keeps its zero counts and an empty file name.
    if (!CanNameObservationFile(code))
    {
        Problem(code, CannotNameFileMessage(code), SystemError(), false);
        return;
    }
    if (!OpenFile(Current()))
        return;
    // The result is not needed: a failure has reached the report through the sink, and the next
    // observer is checked either way.
    if (reader != nullptr)
        reader->ReadObserver(code);
    // Nothing of the check may reach the disk, now or when the program ends.
    installation.observations.Discard();
}

bool ImportCheck::OpenFile(CheckReport::Observer& line)
{
    ObservationFile& observations = installation.observations;
    if (observations.Open(line.code) != 0)
    {
        line.observationFile = observations.path();
        Problem(line.code, wxString::Format(_("Observation file '%s' cannot be read."), observations.path()),
                observations.error(), true);
        observations.Discard();
        return false;
    }
    line.observationFile = observations.path();
    // Taken before the reader appends anything; later, count() would include the new records as
    // well.
    if (!observations.isNew())
        line.stored = observations.count();
    // Built over the records of the file alone, before the reader adds its own. On failure the
    // table is discarded here, because CheckObserver then returns without doing so.
    if (!similarRecords.Build(observations, observations.count()))
    {
        Problem(line.code, _("Memory allocation error"), SystemError(), true);
        observations.Discard();
        return false;
    }
    newRecords.Begin(installation.config, line.code, observations.NextId());
    return true;
}

unsigned char* ImportCheck::NewRecord()
{
    unsigned char* record = installation.observations.AppendRecord();
    if (record == nullptr)
    {
        // Unlike in the import, the table is not dropped here; CheckObserver discards it once the
        // reader has returned.
        CannotRead(_("Memory allocation error"));
        return nullptr;
    }
    newRecords.Start(record);
    ++Current().read;
    return record;
}

bool ImportCheck::RecordFilled()
{
    ObservationFile& observations = installation.observations;
    CheckReport::Observer& line = Current();
    // The repeat test runs whether or not repeats are skipped, because the report counts them in
    // both cases. With 10 read, 1 of them rejected and 3 repeated, `toAdd` is 6 when skipping and
    // 9 when not.
    switch (observations.LastRecordRepeats())
    {
    case RepeatIndex::Outcome::repeated:
        ++line.alreadyStored;
        if (!importOptions.skipStored)
            ++line.toAdd;
        else
        {
            // The record leaves the table and the numbering helper is told as well, the same pair
            // of steps as in the import.
            observations.TakeBackLast();
            newRecords.TakeBack();
        }
        return true;
    case RepeatIndex::Outcome::newObservation:
    {
        ++line.toAdd;
        // The record just filled is the last one in the table. Only new observations get this far,
        // so `similar` cannot exceed `toAdd`.
        const unsigned char* record = observations.Record(observations.count() - 1);
        if (const unsigned char* stored = similarRecords.Find(record))
            NoteSimilar(record, stored);
        return true;
    }
    case RepeatIndex::Outcome::unknown:
        break;
    }
    // The record was counted as read but enters neither `toAdd` nor `alreadyStored`. False tells
    // the reader to end this observer.
    CannotRead(_("Memory allocation error"));
    return false;
}

void ImportCheck::NoteSimilar(const unsigned char* record, const unsigned char* stored)
{
    ++Current().similar;
    using Record = ObservationRecord;
    // The values are matched by position to the fields of CheckReport::Similar, new record first
    // and stored one after it; reordering that struct means reordering this list.
    report.similar.push_back({Current().code, FieldText(record, Record::packedStar), Record::PackedJd(record),
                              FieldText(record, Record::packedMagnitude), FieldText(record, Record::packedBand),
                              Record::PackedId(stored), Record::PackedJd(stored),
                              FieldText(stored, Record::packedMagnitude)});
}

void ImportCheck::Rejected(std::string_view observer, const wxString& message,
                           const std::vector<std::string_view>& fields)
{
    // A rejection adds to `read` itself, so an observation that had also gone through NewRecord
    // would be counted twice.
    ++Current().read;
    ++Current().rejected;
    // The columns of the list of rejected observations after its time stamp.
    std::vector<wxString> columns{wxString::FromAscii(format.name), FromBytes(observer), message.BeforeFirst('\n')};
    for (const std::string_view field : fields)
        columns.push_back(FromBytes(field));
    // Joining here blanks control characters inside the source fields, so each rejection stays on
    // one line.
    report.rejected.push_back(CheckReport::Joined(columns));
}

// The check writes no log.
void ImportCheck::SourceRead(const wxString&)
{
}

void ImportCheck::CannotOpen(const wxString& message, const SystemError& why)
{
    // While the reader prepares there is no observer line yet and Current() would take the back of
    // an empty vector; the empty code marks the problem as shared by all observers.
    Problem(report.observers.empty() ? wxString() : Current().code, message, why, true);
}

void ImportCheck::CannotRead(const wxString& message, const SystemError& why)
{
    Problem(report.observers.empty() ? wxString() : Current().code, message, why, true);
}

void ImportCheck::Problem(const wxString& code, const wxString& message, const SystemError& why, bool stops)
{
    report.problems.push_back({code, message, why.Reason()});
    // Each problem is listed, but only the first that stops is remembered, since the import would
    // get no further. An empty code stored here is replaced by the first observer's in
    // CheckObserver.
    if (stops && !report.stopsAt)
        report.stopsAt = code;
}
