#ifndef PELGATH_OBSERVATIONLINES_H
#define PELGATH_OBSERVATIONLINES_H

#include "import/lines/TextObservationLayout.h"

#include <string_view>

class JulianDateReader;
class LineReader;
class RecordSink;

// Hands each remaining line of the reader that is an observation of the
// observer `code` to the sink as a record, with the spellings of the run's
// files so far.  False when the sink stopped the reading; a file that could
// not be read to its end is the caller's to tell (LineReader::failed).
bool ReadObservationLines(LineReader& reader, const TextObservationLayout& layout, std::string_view code,
                          ColumnSpellings& spellings, const JulianDateReader& dates, RecordSink& sink);

#endif
