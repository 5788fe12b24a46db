#include "import/ValtEszReader.h"

#include "app/HostConfig.h"
#include "catalogue/StarCatalogue.h"
#include "import/ByteText.h"
#include "import/ImportLog.h"
#include "import/ImportRun.h"
#include "import/SourceFolder.h"
#include "import/SourceFormat.h"
#include "import/StarIdentification.h"
#include "import/TextModeReader.h"
#include "import/ValtEszObservation.h"
#include "store/ObservationRecord.h"

#include <wx/intl.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace
{
// Both tables' records start here; the dBase headers are not interpreted.
constexpr long dataOffset = 162;
} // namespace

ValtEszReader::ValtEszReader(ImportRun& run)
    : run(run)
{
}

bool ValtEszReader::Read()
{
    if (!LoadStarTable() || !LoadObservations())
        return false;
    const StarIdentification identification(starTable, starCatalogue, run.reporter());
    for (const wxString& code : run.options().observers)
    {
        bool read = false;
        const bool goOn = run.ObserverPass(code, [&] {
            ReadObserver(identification, ToBytes(code));
            read = true;
            return true;
        });
        if (!goOn)
            return false;
        // A code that names no file is skipped without reading anything.
        if (read)
            ImportLog::Append(VALT_ESZ, currentObserver, observationPath);
    }
    return true;
}

bool ValtEszReader::LoadStarTable()
{
    const SourceFolder folder(run.options().sourceFolder);
    TextModeReader reader;
    if (!reader.Open(folder.FindFile("C_cszot.dbf")))
    {
        run.Fail(_("VALT_ESZ database file 'c_cszot.dbf' cannot be opened."), _("Import VALT_ESZ data"));
        return false;
    }
    const long length = reader.Length();
    std::string data;
    try
    {
        if (length < dataOffset)
            throw std::bad_alloc();
        data.resize(static_cast<std::size_t>(length - dataOffset));
    }
    catch (const std::bad_alloc&)
    {
        run.Fail(_("Memory allocation error"), _("Import VALT_ESZ data"));
        return false;
    }
    // Text mode: fewer bytes than the file holds when it has CR LF pairs or
    // a 0x1A before its end; the table is what was read.
    std::size_t got = 0;
    if (reader.Seek(dataOffset))
        got = reader.Read(data.data(), data.size());
    data.resize(got);
    starTable.Assign(std::move(data));
    return true;
}

bool ValtEszReader::LoadObservations()
{
    observationPath = SourceFolder(run.options().sourceFolder).FindFile("c_eszl.dbf");
    TextModeReader reader;
    if (!reader.Open(observationPath))
    {
        run.Fail(_("VALT_ESZ database file 'c_eszl.dbf' cannot be opened."), _("Import VALT_ESZ data"));
        return false;
    }
    // The table is read once and every observer's records are found through
    // the index; each pass then meets the same records, in the same order, as
    // a scan of the whole file from byte 162 would.
    try
    {
        const long length = reader.Length();
        observations.reserve(length > dataOffset ? static_cast<std::size_t>(length - dataOffset) : 0);
        char block[ValtEszObservation::size * 2048];
        if (reader.Seek(dataOffset))
        {
            std::size_t got;
            do
            {
                got = reader.Read(block, sizeof block);
                observations.append(block, got);
            } while (got == sizeof block);
        }
        // A record cut short by the end of the data is not one.
        observations.resize(observations.size() - observations.size() % ValtEszObservation::size);
        for (std::size_t offset = 0; offset < observations.size(); offset += ValtEszObservation::size)
        {
            const ValtEszObservation record{observations.data() + offset};
            recordsByInitials[std::string(record.code())].push_back(offset);
        }
    }
    catch (const std::bad_alloc&)
    {
        run.Fail(_("Memory allocation error"), _("Import VALT_ESZ data"));
        return false;
    }
    return true;
}

void ValtEszReader::ReadObserver(const StarIdentification& identification, const std::string& code)
{
    const auto found = recordsByInitials.find(code);
    if (found == recordsByInitials.end())
        return;
    for (const std::size_t offset : found->second)
    {
        const ValtEszObservation source{observations.data() + offset};
        ObservationRecord record;
        std::string star;
        if (!identification.Identify(source, star))
            continue;
        SetField(record.star, star);
        record.jd = run.ConvertJulianDate(std::string(source.jdText())) + 2400000.0;
        // The magnitude follows the locale in force both ways, with no
        // exchange of separators: so VALT_ESZ itself wrote it on the host.
        const std::string magnitudeText(source.magnitudeText());
        char magnitude[64];
        std::snprintf(magnitude, sizeof magnitude, "%c%4.1f", source.fainterFlag(),
                      std::strtod(magnitudeText.c_str(), nullptr));
        SetField(record.magnitude, magnitude);
        SetField(record.band, "mv");
        run.AddRecord(record);
    }
}
