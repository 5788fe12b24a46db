#include "import/ValtEszReader.h"

#include "app/HostConfig.h"
#include "catalogue/StarCatalogue.h"
#include "import/ByteText.h"
#include "import/HugePages.h"
#include "import/ImportRun.h"
#include "import/MemoryPrefetch.h"
#include "import/SourceFolder.h"
#include "import/StarIdentification.h"
#include "import/TextModeReader.h"
#include "import/ValtEszObservation.h"
#include "store/ObservationRecord.h"

#include <wx/intl.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

namespace
{
constexpr std::uint32_t noCode = 0xFFFFFFFF;
// Real tables spell their magnitudes a few hundred ways; a table that spells
// them all differently is formatted record by record past this many.  The
// table of them is never more than half full.
constexpr std::size_t rememberedMagnitudes = 4096;
constexpr int magnitudeSlotBits = 13;
constexpr std::size_t magnitudeSlots = std::size_t{1} << magnitudeSlotBits;

// A code as VALT_ESZ compares it with the initials (up to a NUL, at most 3
// bytes), packed into a number that is equal exactly when the texts are;
// noCode for a text that no initials can equal.
std::uint32_t CodeKey(std::string_view code)
{
    const std::string_view initials = UpToNul(code);
    return initials.size() > 3 ? noCode : static_cast<std::uint32_t>(BytesKey(initials));
}
} // namespace

ValtEszReader::ValtEszReader(ImportRun& run)
    : run(run)
{
}

bool ValtEszReader::Prepare()
{
    if (!LoadStarTable() || !LoadObservations())
        return false;
    identification.emplace(starTable, starCatalogue, run.reporter());
    return true;
}

bool ValtEszReader::LoadStarTable()
{
    const SourceFolder folder(run.options().sourceFolder);
    TextModeReader reader;
    if (!reader.Open(folder.FindFile("C_cszot.dbf")))
    {
        run.Fail(reader.error().Explain(_("VALT_ESZ database file 'c_cszot.dbf' cannot be opened.")));
        return false;
    }
    const long length = reader.Length();
    std::string data;
    try
    {
        if (length < valtEszDataOffset)
            throw std::bad_alloc();
        data.resize(static_cast<std::size_t>(length - valtEszDataOffset));
    }
    catch (const std::bad_alloc&)
    {
        run.Fail(_("Memory allocation error"));
        return false;
    }
    // Text mode: fewer bytes than the file holds when it has CR LF pairs or
    // a 0x1A before its end; the table is what was read.
    std::size_t got = 0;
    if (reader.Seek(valtEszDataOffset))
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
        run.Fail(reader.error().Explain(_("VALT_ESZ database file 'c_eszl.dbf' cannot be opened.")));
        return false;
    }
    // The table is read once and every observer's records are found through
    // the index; each pass then meets the same records, in the same order, as
    // a scan of the whole file from byte 162 would.
    try
    {
        // Read in place: the file's length is as much as text mode can give,
        // and only a file that grew since is read on in blocks.
        const long length = reader.Length();
        const std::size_t size = length > valtEszDataOffset ? static_cast<std::size_t>(length - valtEszDataOffset) : 0;
        // Each observer's pass reads its records scattered over the whole table.
        observations.reserve(size);
        AdviseHugePages(observations.data(), size);
        observations.resize(size);
        std::size_t got = 0;
        if (reader.Seek(valtEszDataOffset))
        {
            got = reader.Read(observations.data(), observations.size());
            if (got == observations.size())
            {
                char block[ValtEszObservation::size * 2048];
                std::size_t more;
                do
                {
                    more = reader.Read(block, sizeof block);
                    observations.append(block, more);
                    got += more;
                } while (more == sizeof block);
            }
        }
        observations.resize(got);
        // A record cut short by the end of the data is not one.
        observations.resize(observations.size() - observations.size() % ValtEszObservation::size);
        const std::size_t recordCount = observations.size() / ValtEszObservation::size;
        if (recordCount > UINT32_MAX)
            throw std::bad_alloc();
        // The observers' codes repeat over and over: a few recent ones are
        // kept beside the map, whose elements never move.
        struct RecentGroup
        {
            std::uint32_t key = noCode;
            CodeGroup* group = nullptr;
        };
        RecentGroup recent[64];
        const auto groupOf = [&](std::size_t record) -> CodeGroup& {
            const std::uint32_t key = CodeKey(Observation(record).initials());
            RecentGroup& slot = recent[HashSlot(key, 6)];
            if (slot.group == nullptr || slot.key != key)
                slot = {key, &groupOfCode[key]};
            return *slot.group;
        };
        // Counted first, so that the groups take exactly one number per record.
        for (std::size_t record = 0; record < recordCount; ++record)
            ++groupOf(record).size;
        std::size_t start = 0;
        for (auto& [key, group] : groupOfCode)
        {
            group.start = start;
            start += group.size;
            group.size = 0;
        }
        recordsByCode.resize(recordCount);
        for (std::size_t record = 0; record < recordCount; ++record)
        {
            CodeGroup& group = groupOf(record);
            recordsByCode[group.start + group.size++] = static_cast<std::uint32_t>(record);
        }
    }
    catch (const std::bad_alloc&)
    {
        run.Fail(_("Memory allocation error"));
        return false;
    }
    return true;
}

ValtEszObservation ValtEszReader::Observation(std::size_t record) const
{
    return ValtEszObservation{observations.data() + record * ValtEszObservation::size};
}

bool ValtEszReader::ReadObserver(const wxString& observer)
{
    const std::string code = ToBytes(observer);
    const std::uint32_t key = CodeKey(code);
    // A code longer than the initials, or with a NUL in it, equals none of them.
    if (key == noCode || code.find('\0') != std::string::npos)
        return true;
    const auto found = groupOfCode.find(key);
    if (found == groupOfCode.end())
        return true;
    const CodeGroup& group = found->second;
    const std::size_t end = group.start + group.size;
    // An observer's records lie scattered over the table, and the star of
    // each is anywhere in the identification's memory: both are fetched
    // ahead, the record first, since finding the star's place reads it.
    constexpr std::size_t starDistance = 8;
    constexpr std::size_t recordDistance = 2 * starDistance;
    for (std::size_t index = group.start; index < end; ++index)
    {
        if (index + recordDistance < end)
            PrefetchMemory(Observation(recordsByCode[index + recordDistance]).harvard().data());
        if (index + starDistance < end)
            identification->Prefetch(Observation(recordsByCode[index + starDistance]));
        const ValtEszObservation source = Observation(recordsByCode[index]);
        char star[StarIdentification::nameSize];
        if (!identification->Identify(source, star))
            continue;
        unsigned char* record = run.NewRecord();
        if (record == nullptr)
            return false;
        std::memcpy(record + ObservationRecord::packedStar.offset, star, sizeof star);
        ObservationRecord::SetPackedJd(record, run.ConvertJulianDate(source.jdText()) + 2400000.0);
        SetMagnitude(record, source);
        ObservationRecord::PutPackedText(record, ObservationRecord::packedBand, "mv");
    }
    return true;
}

void ValtEszReader::SetMagnitude(unsigned char* record, const ValtEszObservation& source)
{
    // The marker bit above the 5 bytes makes no key 0, the key of an empty
    // slot.  The text's key ends at a NUL, as strtod reads it below.
    const std::string_view text = source.magnitudeText();
    const std::uint64_t key =
        std::uint64_t{1} << 40 | BytesKey(text) << 8 | static_cast<unsigned char>(source.fainterFlag());
    RememberedMagnitude* slot = MagnitudeSlot(key);
    unsigned char* const field = record + ObservationRecord::packedMagnitude.offset;
    if (slot != nullptr && slot->key == key)
    {
        std::memcpy(field, slot->field.data(), slot->field.size());
        return;
    }

    // The magnitude follows the locale in force both ways, with no
    // exchange of separators: so VALT_ESZ itself wrote it on the host.
    const std::string magnitudeText(text);
    char magnitude[64];
    std::snprintf(magnitude, sizeof magnitude, "%c%4.1f", source.fainterFlag(),
                  std::strtod(magnitudeText.c_str(), nullptr));
    ObservationRecord::PutPackedText(record, ObservationRecord::packedMagnitude, magnitude);
    if (slot != nullptr && rememberedCount < rememberedMagnitudes)
    {
        slot->key = key;
        std::memcpy(slot->field.data(), field, slot->field.size());
        ++rememberedCount;
    }
}

// The slot of the key, or the empty slot where it would go; nullptr when
// there is no room for the table, whose magnitudes are then formatted each time.
ValtEszReader::RememberedMagnitude* ValtEszReader::MagnitudeSlot(std::uint64_t key)
{
    if (magnitudeFields.empty())
    {
        try
        {
            magnitudeFields.resize(magnitudeSlots);
        }
        catch (const std::bad_alloc&)
        {
            return nullptr;
        }
    }
    std::size_t index = HashSlot(key, magnitudeSlotBits);
    while (magnitudeFields[index].key != 0 && magnitudeFields[index].key != key)
        index = (index + 1) % magnitudeSlots;
    return &magnitudeFields[index];
}
