#ifndef PELGATH_TEXTOBSERVATIONLAYOUT_H
#define PELGATH_TEXTOBSERVATIONLAYOUT_H

#include "store/ObservationRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class ImportRun;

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

// The record of one line of `observer`, without scope and id, or nothing when
// the line is empty or belongs to someone else.  The run converts the Julian
// Date with its decimal separators.
std::optional<ObservationRecord> ConvertObservationLine(std::string_view line,
                                                        const TextObservationLayout& layout,
                                                        std::string_view observer,
                                                        const ImportRun& run);

// The magnitude column as the host writes magnitudes: prefix, value with one
// decimal, and the ":" of an uncertain estimate kept within the field.
std::string NormaliseMagnitudeText(std::string_view column);

// The band (or "mv") and the codes of the band-and-codes column.
std::pair<std::string, std::string> SplitBandColumn(std::string_view column);

#endif
