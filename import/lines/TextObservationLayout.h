#ifndef PELGATH_TEXTOBSERVATIONLAYOUT_H
#define PELGATH_TEXTOBSERVATIONLAYOUT_H

#include "import/reader/SpellingMemo.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

class JulianDateReader;

// Where the fields of one observation stand in a fixed-column text line.
// Columns count bytes from 0; tabs are ordinary bytes.
struct TextObservationLayout
{
    struct Column
    {
        std::size_t first;
        std::size_t width;
    };

    Column star;
    Column julianDate;
    Column magnitude;
    Column bandAndCodes;
    Column observer;
    Column text11;
    Column text7;
    Column text32;

    static const TextObservationLayout ksolo;
    static const TextObservationLayout pcobs;
};

// Whether the line is an observation of `observer`: not empty, and with the
// code in the layout's observer column.
bool IsObservationOf(std::string_view line, const TextObservationLayout& layout, std::string_view observer);

// Packs the line's observation into a record whose bytes are zero, every
// field but scope and id.
void PackObservationLine(std::string_view line, const TextObservationLayout& layout, const JulianDateReader& dates,
                         unsigned char* record);

// The magnitude and band fields of the spellings a file's lines have given
// so far.
struct ColumnSpellings
{
    struct BandFields
    {
        std::uint64_t band;
        std::uint32_t code4;
    };
    SpellingMemo<std::uint64_t> magnitudes;
    SpellingMemo<BandFields> bands;
};

// As PackObservationLine, for a line followed by LineReader::linePadding
// bytes that can be read: its text columns are copied by PutTextColumn, and
// each spelling of the magnitude and the band is converted once.
void PackReaderLine(std::string_view line, const TextObservationLayout& layout, const JulianDateReader& dates,
                    ColumnSpellings& spellings, unsigned char* record);

// Room for the texts below: the widest column of a layout and what the
// conversion adds to it.  Wider columns are cut to fit; no layout has one.
constexpr std::size_t columnTextRoom = 16;

// The magnitude column as the host writes magnitudes: prefix, value with one
// decimal, and the ":" of an uncertain estimate kept within the field.  The
// text is built in `room`.
std::string_view NormaliseMagnitudeText(std::string_view column, char (&room)[columnTextRoom]);

// The band (or "mv") and the codes of the band-and-codes column, the codes'
// blanks taken out in `room`.
std::pair<std::string_view, std::string_view> SplitBandColumn(std::string_view column, char (&room)[columnTextRoom]);

#endif
