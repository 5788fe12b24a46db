#include "app/HostConfig.h"
#include "catalogue/StarCatalogue.h"
#include "import/ImportOptions.h"
#include "import/ImportRun.h"
#include "import/ObserverDiscovery.h"
#include "import/SourceFormat.h"
#include "store/ObservationFile.h"
#include "store/ObservationRecord.h"

#include "FuzzHost.h"
#include "support/FileBytes.h"
#include "support/ImportRunTestAccess.h"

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
            const ObservationRecord record =
                ObservationRecord::Unpack(reinterpret_cast<const unsigned char*>(bytes.data() + at));
            if (record.id != ++id || FieldText(record.band) != "mv")
                std::abort();
        }
        total += id;
    }
    return total;
}
} // namespace

// The input holds three files cut at FuzzHost::partSeparator: the star table
// "C_cszot.dbf", the host's "stars.db" and the observation table
// "c_eszl.dbf".  The observers found in the table are discovered as the
// observer page finds them and imported; the count the run reports must be
// what reached the disk.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzHost& host = FuzzHost::Get();
    const auto parts = FuzzHost::Parts(data, size, 3);
    FuzzHost::Clear(host.sourceFolder);
    FuzzHost::Clear(host.dataFolder);
    FuzzHost::Clear(host.programFolder);
    FuzzHost::Write(host.sourceFolder, "C_CSZOT.DBF", parts[0]);
    FuzzHost::Write(host.programFolder, "stars.db", parts[1]);
    FuzzHost::Write(host.sourceFolder, "c_eszl.dbf", parts[2]);
    hostConfig->Write("Users", "");

    ImportOptions options;
    options.formatIndex = SourceFormat::VALT_ESZ;
    options.sourceFolder = data[0] & 1 ? host.sourceFolder + "/" : host.sourceFolder;
    const wxArrayString codes = ObserverDiscovery::Discover(SourceFormat::VALT_ESZ, options.sourceFolder);
    for (std::size_t i = 0; i < codes.size() && i < 8; ++i)
        options.observers.Add(codes[i]);

    SilentReporter reporter;
    ImportRun run(options, reporter);
    run.Run();

    const int stored = StoredRecords(host.dataFolder);
    if (reporter.counts == 1)
    {
        if (reporter.errors != 0 || ImportRunTestAccess::ImportedCount(run) != stored)
            std::abort();
    }
    else if (reporter.errors != 1 || reporter.counts != 0)
    {
        std::abort();
    }
    // Every rejected observation is listed, one line each, whatever its bytes.
    const std::string list = FileBytes((host.programFolder + "/Pelgath-rejected.txt").utf8_string());
    if (std::count(list.begin(), list.end(), '\n') != reporter.rejected)
        std::abort();
    observationFile.Discard();
    starCatalogue.Release();
    return 0;
}
