#include "catalogue/StarCatalogue.h"
#include "host/HostConfig.h"
#include "import/reader/ByteText.h"
#include "import/run/ImportCheck.h"
#include "import/run/ImportOptions.h"
#include "import/run/ImportRun.h"
#include "import/reader/JulianDateReader.h"
#include "import/run/ObserverDiscovery.h"
#include "import/source/ObserverFileName.h"
#include "import/run/SourceFormat.h"
#include "import/valtesz/StarIdentification.h"
#include "import/valtesz/TextModeReader.h"
#include "import/valtesz/ValtEszObservation.h"
#include "import/valtesz/ValtEszStarTable.h"
#include "store/ObservationFile.h"
#include "store/ObservationRecord.h"

#include "FuzzTarget.h"
#include "support/FileBytes.h"
#include "support/ImportRunTestAccess.h"
#include "support/ObservationFields.h"
#include "support/RecordingReporter.h"
#include "support/ReferenceConversions.h"
#include "support/TestHost.h"

#include <wx/dir.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
// Takes the reference identification's rejections and nothing else.
class IgnoringSink : public RecordSink
{
public:
    unsigned char* NewRecord() override { return nullptr; }
    bool RecordFilled() override { return false; }
    void Rejected(std::string_view, const wxString&, const std::vector<std::string_view>&) override {}
    void SourceRead(const wxString&) override {}
    void CannotOpen(const wxString&, const SystemError&) override {}
    void CannotRead(const wxString&, const SystemError&) override {}
};

// Every ".obs" file the run wrote: whole records behind the header, numbered
// from 1 in order, each with the band VALT_ESZ observations get.
int StoredRecords(const wxString& dataFolder)
{
    int total = 0;
    wxArrayString files;
    wxDir::GetAllFiles(dataFolder, &files, "*.obs", wxDIR_FILES | wxDIR_HIDDEN);
    for (const wxString& file : files)
    {
        const wxScopedCharBuffer name = file.fn_str();
        const std::string bytes = FileBytes(std::string(name.data(), name.length()));
        if (bytes.size() < 8 || std::memcmp(bytes.data(), "/OBS:V2", 8) != 0
            || (bytes.size() - 8) % ObservationRecord::size != 0)
            std::abort();
        int id = 0;
        for (std::size_t at = 8; at < bytes.size(); at += ObservationRecord::size)
        {
            const ObservationFields record =
                ObservationFields::Unpack(reinterpret_cast<const unsigned char*>(bytes.data() + at));
            if (record.id != ++id || FieldText(record.band) != "mv")
                std::abort();
        }
        total += id;
    }
    return total;
}
// A table's records from byte 162 on, as the run reads them.
std::string TableData(const std::string& path)
{
    TextModeReader reader;
    std::string data;
    if (!reader.Open(wxString(path)) || !reader.Seek(valtEszDataOffset))
        return data;
    char block[4096];
    for (std::size_t got; (got = reader.Read(block, sizeof block)) > 0;)
        data.append(block, got);
    return data;
}

[[noreturn]] void Differs(const char* what, const ValtEszObservation& source)
{
    const std::string bytes(source.bytes, ValtEszObservation::size);
    std::fprintf(stderr, "%s, for \"%s\"\n", what, ReferenceConversions::Visible(bytes).c_str());
    std::abort();
}

// The stored record's date and magnitude are what the plain conversions give
// for the source record; the reader for neither separator reads its date as
// strtod does as well.
void CompareRecord(const unsigned char* record, const ValtEszObservation& source, const JulianDateReader& dates)
{
    const double jd = ReferenceConversions::JulianDate(source.jdText(), dates) + 2400000.0;
    if (!ReferenceConversions::SameBits(ObservationRecord::PackedJd(record), jd))
        Differs("the Julian Date is not strtod's", source);
    std::string magnitude = ReferenceConversions::ValtEszMagnitude(source.fainterFlag(), source.magnitudeText());
    magnitude.resize(ObservationRecord::packedMagnitude.width, '\0');
    if (std::memcmp(record + ObservationRecord::packedMagnitude.offset, magnitude.data(), magnitude.size()) != 0)
        Differs("the magnitude is not \"%c%4.1f\"'s", source);
    const JulianDateReader neither('\0');
    if (!ReferenceConversions::SameBits(neither.Read(source.jdText()),
                                        ReferenceConversions::JulianDate(source.jdText(), neither)))
        Differs("the Julian Date for neither separator is not strtod's", source);
}

// Each observer's records, in the order stored, are its source records that
// a star identification of our own accepts, in table order.
void CompareWithReferences(const TestHost& host, const ImportOptions& options, const ImportRun& run,
                           const std::string& starPath, const std::string& observationPath)
{
    const ValtEszStarTable stars(TableData(starPath));
    const std::string observations = TableData(observationPath);
    IgnoringSink rejections;
    // The run has released it; an unreadable catalogue would have ended it.
    host.Catalogue().Load();
    const StarIdentification identification(stars, host.Catalogue(), rejections);
    for (const wxString& code : options.observers)
    {
        if (!CanNameObservationFile(code) || host.Observations().Open(code) != 0)
            continue;
        const std::string initials = ToBytes(code);
        int stored = 0;
        for (std::size_t at = 0; at + ValtEszObservation::size <= observations.size(); at += ValtEszObservation::size)
        {
            const ValtEszObservation source{observations.data() + at};
            char star[StarIdentification::nameSize];
            if (source.code() != initials || !identification.Identify(source, star))
                continue;
            if (stored == host.Observations().count())
                Differs("an identified record is missing", source);
            const unsigned char* record = host.Observations().Record(stored++);
            if (std::memcmp(record + ObservationRecord::packedStar.offset, star, sizeof star) != 0)
                Differs("a record is not of its source's star", source);
            CompareRecord(record, source, run.julianDates());
        }
        if (stored != host.Observations().count())
        {
            std::fprintf(stderr, "more records stored than identified\n");
            std::abort();
        }
        host.Observations().Discard();
    }
}

// The import that ended with its count added, for each observer, what the
// check made of the same input said it would, and rejected as many; one that
// ended on an error was foretold.
void CompareWithCheck(const TestHost& host, const CheckReport& check, const RecordingReporter::Tally& told)
{
    int rejected = 0;
    for (const CheckReport::Observer& observer : check.observers)
    {
        rejected += observer.rejected;
        if (told.counts == 1 && !observer.observationFile.empty() && host.Observations().Open(observer.code) == 0)
        {
            const int added = host.Observations().count();
            host.Observations().Discard();
            if (added != observer.toAdd)
            {
                std::fprintf(stderr, "the check foretold %d records, the import added %d\n", observer.toAdd, added);
                std::abort();
            }
        }
    }
    if ((told.counts == 1 && (check.stopsAt || rejected != told.rejected)) || (told.counts == 0 && !check.stopsAt))
    {
        std::fprintf(stderr, "the check foretold another ending of the import\n");
        std::abort();
    }
}
} // namespace

// The input holds three files cut at FuzzTarget::partSeparator: the star table
// "C_cszot.dbf", the host's "stars.db" and the observation table
// "c_eszl.dbf".  The observers found in the table are discovered as the
// observer page finds them, checked and imported (with bit 1 of the first
// byte, repeats skipped); the count the run reports must be what reached the
// disk, and what the check foretold.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TestHost& host = FuzzTarget::Host();
    const auto parts = FuzzTarget::Parts(data, size, 3);
    host.RemoveFiles();
    const std::string starPath = host.WriteSource("C_CSZOT.DBF", std::string(parts[0]));
    host.WriteProgramFile("stars.db", std::string(parts[1]));
    const std::string observationPath = host.WriteSource("c_eszl.dbf", std::string(parts[2]));
    host.Config().Write("Users", "");

    ImportOptions options;
    options.format = SourceFormat::VALT_ESZ;
    options.sourceFolder = data[0] & 1 ? host.SourceFolder() + "/" : host.SourceFolder();
    const wxArrayString codes = ObserverDiscovery::Discover(SourceFormat::VALT_ESZ, options.sourceFolder);
    for (std::size_t i = 0; i < codes.size() && i < 8; ++i)
        options.observers.Add(codes[i]);

    options.skipStored = (data[0] & 2) != 0;

    const CheckReport check = ImportCheck(options, host.Installation()).Run();
    RecordingReporter reporter(RecordingReporter::keepTally);
    ImportRun run(options, reporter, host.Installation());
    run.Run();

    const int stored = StoredRecords(host.DataFolder());
    const RecordingReporter::Tally& told = reporter.tally;
    if (told.counts == 1)
    {
        if (told.errors != 0 || ImportRunTestAccess::ImportedCount(run) != stored)
            std::abort();
    }
    else if (told.errors != 1 || told.counts != 0)
    {
        std::abort();
    }
    // Every rejected observation is listed, one line each, whatever its bytes.
    const std::string list = host.ReadProgramFile("Pelgath-rejected.txt");
    if (std::count(list.begin(), list.end(), '\n') != told.rejected)
        std::abort();
    CompareWithCheck(host, check, told);
    if (told.counts == 1 && !options.skipStored)
        CompareWithReferences(host, options, run, starPath, observationPath);
    host.Observations().Discard();
    host.Catalogue().Release();
    return 0;
}
