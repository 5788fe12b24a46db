#include "import/run/ImportRun.h"

#include "catalogue/StarCatalogue.h"
#include "host/HostConfig.h"
#include "import/run/ImportLog.h"
#include "import/run/ImportReporter.h"
#include "import/reader/ObserverCode.h"
#include "import/source/ObserverFileName.h"
#include "import/run/SourceFormat.h"
#include "import/reader/ReaderInput.h"
#include "import/reader/SourceReader.h"
#include "store/ObservationFile.h"
#include "system/SystemErrorLog.h"

#include <wx/intl.h>

ImportRun::ImportRun(const ImportOptions& options, ImportReporter& reporter, const HostInstallation& host)
    : importOptions(options),
      runReporter(reporter),
      installation(host),
      observations(host.observations),
      // The wizard makes a run only once a format is chosen.
      format(InfoOf(options.format.value())),
      rejections(host.config)
{
}

void ImportRun::Run()
{
    // Every failure the user must see is reported through the reporter, once,
    // with the system's reason; the framework's own messages about the same
    // file (or about a folder listing, or the configuration) would be a
    // second box in its English.
    const SystemErrorLog quiet;
    runReporter.SetStatus(_("Import is in progress..."));

    // A catalogue that is there but unreadable would make every designation
    // unknown, one box each; the user can mend the file and run again, so
    // the run stops before any observer's file is touched.
    StarCatalogue& catalogue = installation.catalogue;
    if (catalogue.Load() != 0)
    {
        End(wxString::Format(_("Variable star database '%s' cannot be read."), catalogue.path()), catalogue.error(),
            Table::kept);
        return;
    }

    const ReaderInput input{importOptions.sourceFolder, dates, catalogue};
    const std::unique_ptr<SourceReader> reader = format.MakeReader(input, *this);
    if (!reader->Prepare() || !ReadObservers(*reader))
        return;

    catalogue.Release();
    RegisterObservers();
    runReporter.SetStatus(_("Import was finished."));
    runReporter.ReportCount(CountMessage(), "Message");
}

wxString ImportRun::CountMessage() const
{
    wxString message =
        wxString::Format(_("Import was successfull. Number of imported observations: %d"), importedCount);
    if (skippedCount > 0)
        message +=
            "\n\n"
            + wxString::Format(_("%d observations were already in the observation files and were not imported again."),
                               skippedCount);
    return message;
}

bool ImportRun::ReadObservers(SourceReader& reader)
{
    for (const wxString& code : importOptions.observers)
    {
        const wxString fileCode = reader.FileCode(code);
        if (!CanNameObservationFile(fileCode))
        {
            runReporter.ReportWarning(CannotNameFileMessage(fileCode), Caption());
            continue;
        }
        if (!ObserverPass(fileCode, [&] { return reader.ReadObserver(fileCode); }))
            return false;
        const wxString source = reader.SavedSource();
        if (!source.empty())
            SourceRead(source);
    }
    return true;
}

bool ImportRun::ObserverPass(const wxString& code, const std::function<bool()>& readSource)
{
    currentCode = code;
    if (observations.Open(code) != 0)
    {
        // The table is empty now; written back it would wipe the observer's file.
        End(wxString::Format(_("Observation file '%s' cannot be read."), observations.path()), observations.error(),
            Table::dropped);
        return false;
    }
    newRecords.Begin(installation.config, code, observations.NextId());
    const int countBefore = observations.count();

    if (!readSource() || !Save())
        return false;
    importedCount += observations.count() - countBefore;
    // The table was just written: Close would write the same bytes and flush
    // them to the disk a second time.
    observations.Discard();
    return true;
}

bool ImportRun::Save()
{
    if (observations.Save() == 0)
        return true;
    // The other program's records are kept, and those of this import can be
    // added again with the skip box ticked.
    if (observations.changedSinceLoad())
        End(wxString::Format(_("Observation file '%s' was changed by another program during the import, and was "
                               "left as it is."),
                             observations.path()),
            SystemError(), Table::dropped);
    else
        End(wxString::Format(_("Observation file '%s' cannot be written."), observations.path()),
            observations.error(), Table::dropped);
    return false;
}

unsigned char* ImportRun::NewRecord()
{
    // The records so far are filled in and kept: they can go to the disk
    // while this one and the next are made.
    observations.WriteAhead();
    unsigned char* record = observations.AppendRecord();
    if (record == nullptr)
    {
        End(_("Memory allocation error"), SystemError(), Table::dropped);
        return nullptr;
    }
    newRecords.Start(record);
    return record;
}

bool ImportRun::RecordFilled()
{
    if (!importOptions.skipStored)
        return true;
    switch (observations.LastRecordRepeats())
    {
    case RepeatIndex::Outcome::newObservation:
        return true;
    case RepeatIndex::Outcome::repeated:
        observations.TakeBackLast();
        newRecords.TakeBack();
        ++skippedCount;
        return true;
    case RepeatIndex::Outcome::unknown:
        break;
    }
    // Stored without the look the user asked for, it could be a second copy.
    End(_("Memory allocation error"), SystemError(), Table::dropped);
    return false;
}

void ImportRun::Rejected(std::string_view observer, const wxString& message,
                         const std::vector<std::string_view>& fields)
{
    const TextFilePlace& list = rejections.Append(*importOptions.format, observer, message, fields);
    runReporter.ReportRejected(message, Caption(), list);
}

void ImportRun::SourceRead(const wxString& path)
{
    ImportLog::Append(installation.config, *importOptions.format, currentCode, path);
}

void ImportRun::CannotOpen(const wxString& message, const SystemError& why)
{
    End(message, why, Table::kept);
}

void ImportRun::CannotRead(const wxString& message, const SystemError& why)
{
    End(message, why, Table::dropped);
}

void ImportRun::End(const wxString& message, const SystemError& why, Table table)
{
    if (table == Table::dropped)
        observations.Discard();
    runReporter.ReportError(why.Explain(message), Caption());
}

void ImportRun::RegisterObservers()
{
    HostConfig& config = installation.config;
    wxString users = config.Read("Users", "");
    wxString added;
    for (const wxString& code : importOptions.observers)
    {
        if (!CanNameObservationFile(code))
            continue;
        bool listed = false;
        for (std::size_t position = 0; position < users.length() && !listed; position += observerCodeWidth)
            listed = users.Mid(position, observerCodeWidth) == code;
        if (!listed)
        {
            users += code;
            added += (added.empty() ? "" : ", ") + code;
        }
    }
    // Write puts the value on disk at once: the wizard closes right after the
    // run.
    const SystemErrorLog why;
    if (config.Write("Users", users) || added.empty())
        return;
    const wxString message = wxString::Format(
        _("The observations are stored, but Pelora's list of observers cannot be saved. Add %s to it in Pelora."),
        added);
    // A write the store refused never reached the system: the refusal is the
    // reason then.
    const wxString refusal = config.WriteRefusal("Users");
    runReporter.ReportWarning(refusal.empty() ? why.first().Explain(message) : message + "\n\n" + refusal, Caption());
}

wxString ImportRun::Caption() const
{
    return format.TranslatedCaption();
}
