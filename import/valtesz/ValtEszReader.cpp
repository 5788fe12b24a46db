/*
 * Loads a star table and an observation table into memory, then converts one observer's
 * observations at a time into the sink's records. Prepare must succeed before ReadObserver is
 * called, since it fills both tables and creates the identification that each observation goes
 * through. From there an observation is identified, given a record, filled in and handed over. A
 * false result from the sink travels back through ForEachOf and ends the pass, while a rejected
 * star does not.
 */
#include "import/valtesz/ValtEszReader.h"

#include "catalogue/StarCatalogue.h"
#include "import/reader/ByteText.h"
#include "import/reader/ReaderInput.h"
#include "import/reader/RecordSink.h"
#include "import/source/SourceFolder.h"
#include "import/valtesz/StarIdentification.h"
#include "import/valtesz/TextModeReader.h"
#include "import/valtesz/ValtEszObservation.h"
#include "store/ObservationRecord.h"

#include <wx/intl.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

ValtEszReader::ValtEszReader(const ReaderInput& input, RecordSink& sink, const char* observationTable,
                             const char* starTable)
    : sink(sink),
      dates(input.dates),
      catalogue(input.catalogue),
      sourceFolder(input.sourceFolder),
      observationTableName(observationTable),
      starTableName(starTable)
{
}

bool ValtEszReader::Prepare()
{
    if (!LoadStarTable() || !LoadObservations())
        return false;
    // Comes after the loading because the identification works from the filled star table, which
    // must not be assigned again while it is in use.
    identification.emplace(starTable, catalogue, sink);
    return true;
}

bool ValtEszReader::LoadStarTable()
{
    const SourceFolder folder(sourceFolder);
    TextModeReader reader;
    if (!reader.Open(folder.FindFile(starTableName)))
    {
        sink.CannotOpen(_("VALT_ESZ database file 'c_cszot.dbf' cannot be opened."), reader.error());
        return false;
    }
    const long long length = reader.Length();
    std::string data;
    try
    {
        // A file shorter than the header would give a negative size, which the cast turns into a
        // huge one; it leaves by the same way as a failed allocation.
        if (length < valtEszDataOffset)
            throw std::bad_alloc();
        data.resize(static_cast<std::size_t>(length - valtEszDataOffset));
    }
    catch (const std::bad_alloc&)
    {
        sink.CannotRead(_("Memory allocation error"));
        return false;
    }
    // Text mode: fewer bytes than the file holds when it has CR LF pairs or
    // a 0x1A before its end; the table is what was read.
    std::size_t got = 0;
    if (reader.Seek(valtEszDataOffset))
        got = reader.Read(data.data(), data.size());
    // A short count alone proves nothing, as CR LF pairs shrink the data too; only the reader's
    // own flag tells a failed read from a normal end.
    if (reader.failed())
    {
        sink.CannotRead(_("VALT_ESZ database file 'c_cszot.dbf' cannot be opened."), reader.error());
        return false;
    }
    data.resize(got);
    starTable.Assign(std::move(data));
    return true;
}

bool ValtEszReader::LoadObservations()
{
    observationPath = SourceFolder(sourceFolder).FindFile(observationTableName);
    TextModeReader reader;
    if (!reader.Open(observationPath))
    {
        sink.CannotOpen(_("VALT_ESZ database file 'c_eszl.dbf' cannot be opened."), reader.error());
        return false;
    }
    // False here means lack of memory only. A read that broke off still gives a loaded, shorter
    // table, so the reader is asked separately below.
    if (!observations.Load(reader))
    {
        sink.CannotRead(_("Memory allocation error"));
        return false;
    }
    if (!reader.failed())
        return true;
    sink.CannotRead(_("VALT_ESZ database file 'c_eszl.dbf' cannot be opened."), reader.error());
    return false;
}

bool ValtEszReader::ReadObserver(const wxString& observer)
{
    return observations.ForEachOf(ToBytes(observer),
                                  [&](const ValtEszObservation& source) { return ReadObservation(source); });
}

bool ValtEszReader::ReadObservation(const ValtEszObservation& source)
{
    char star[StarIdentification::nameSize];
    // Identification comes before NewRecord, so a rejected observation takes no record from the
    // sink; true lets the pass go on to the next one.
    if (!identification->Identify(source, star))
        return true;
    unsigned char* record = sink.NewRecord();
    if (record == nullptr)
        return false;
    std::memcpy(record + ObservationRecord::packedStar.offset, star, sizeof star);
    // The table leaves out the leading 2400000: a text read as 45000.5 is stored as 2445000.5.
    ObservationRecord::SetPackedJd(record, dates.Read(source.jdText()) + 2400000.0);
    SetMagnitude(record, source);
    ObservationRecord::PutPackedText(record, ObservationRecord::packedBand, "mv");
    return sink.RecordFilled();
}

void ValtEszReader::SetMagnitude(unsigned char* record, const ValtEszObservation& source)
{
    // The marker bit above the 5 bytes keeps a key apart from an empty
    // text's.  The text's key ends at a NUL, as strtod reads it.
    const std::uint64_t key =
        std::uint64_t{1} << 40 | source.magnitudeKey() << 8 | static_cast<unsigned char>(source.fainterFlag());
    // The flag fills the lowest 8 bits and the magnitude text the 32 above. The flag's cast to
    // unsigned char keeps a byte above 127 from being sign-extended over the text's bits.
    const MagnitudeField field = magnitudes.Of(key, [&] { return FormatMagnitude(source); });
    std::memcpy(record + ObservationRecord::packedMagnitude.offset, field.data(), field.size());
}

// The text is copied into a string to give strtod a terminator: in the record the designation
// follows at once, and its digits would be read as part of the number.
ValtEszReader::MagnitudeField ValtEszReader::FormatMagnitude(const ValtEszObservation& source)
{
    // The magnitude follows the locale in force both ways, with no
    // exchange of separators: so VALT_ESZ itself wrote it on the host.
    const std::string magnitudeText(source.magnitudeText());
    char magnitude[64];
    // Flag '<' with "13.5" gives "<13.5", and a blank flag with "9.5 " gives two blanks and "9.5".
    // A text with no number reads as 0.0. One like "9e99" needs over 100 characters, which
    // snprintf cuts to the buffer.
    std::snprintf(magnitude, sizeof magnitude, "%c%4.1f", source.fainterFlag(),
                  std::strtod(magnitudeText.c_str(), nullptr));
    char field[ObservationRecord::packedMagnitude.width];
    SetField(field, magnitude, ObservationRecord::packedMagnitude.terminated);
    MagnitudeField packed;
    std::memcpy(packed.data(), field, packed.size());
    return packed;
}
