#include "catalogue/StarCatalogue.h"
#include "host/HostConfig.h"
#include "import/ImportOptions.h"
#include "import/ImportRun.h"
#include "import/ObserverDiscovery.h"
#include "import/SourceFormat.h"
#include "store/ObservationFile.h"
#include "store/ObservationRecord.h"

#include "FuzzTarget.h"
#include "support/FileBytes.h"
#include "support/ImportRunTestAccess.h"
#include "support/ObservationFields.h"
#include "support/RecordingReporter.h"
#include "support/TestHost.h"

#include <wx/dir.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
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
} // namespace

// The input holds three files cut at FuzzTarget::partSeparator: the star table
// "C_cszot.dbf", the host's "stars.db" and the observation table
// "c_eszl.dbf".  The observers found in the table are discovered as the
// observer page finds them and imported; the count the run reports must be
// what reached the disk.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TestHost& host = FuzzTarget::Host();
    const auto parts = FuzzTarget::Parts(data, size, 3);
    host.RemoveFiles();
    host.WriteSource("C_CSZOT.DBF", std::string(parts[0]));
    host.WriteProgramFile("stars.db", std::string(parts[1]));
    host.WriteSource("c_eszl.dbf", std::string(parts[2]));
    host.Config().Write("Users", "");

    ImportOptions options;
    options.format = SourceFormat::VALT_ESZ;
    options.sourceFolder = data[0] & 1 ? host.SourceFolder() + "/" : host.SourceFolder();
    const wxArrayString codes = ObserverDiscovery::Discover(SourceFormat::VALT_ESZ, options.sourceFolder);
    for (std::size_t i = 0; i < codes.size() && i < 8; ++i)
        options.observers.Add(codes[i]);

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
    host.Observations().Discard();
    host.Catalogue().Release();
    return 0;
}
