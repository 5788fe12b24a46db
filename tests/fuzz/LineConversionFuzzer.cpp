#include "import/JulianDateReader.h"
#include "import/TextObservationLayout.h"
#include "store/ObservationRecord.h"
#include "support/ObservationFields.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
bool Terminated(const char* field, std::size_t size)
{
    return field[size - 1] == '\0';
}

std::string_view Column(std::string_view line, TextObservationLayout::Column column)
{
    return column.first < line.size() ? line.substr(column.first, column.width) : std::string_view();
}
} // namespace

// The first byte picks the layout and whose line it is; the rest is the line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const TextObservationLayout& layout = data[0] & 1 ? TextObservationLayout::pcobs : TextObservationLayout::ksolo;
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);

    char magnitudeRoom[columnTextRoom];
    const std::string_view magnitude = NormaliseMagnitudeText(Column(line, layout.magnitude), magnitudeRoom);
    // Point, zero and two more: what the normalising can add to a column.
    if (magnitude.size() > layout.magnitude.width + 4)
        std::abort();

    char codesRoom[columnTextRoom];
    const auto [band, codes] = SplitBandColumn(Column(line, layout.bandAndCodes), codesRoom);
    if (band.empty() || codes.find(' ') != std::string::npos
        || band.size() + codes.size() > layout.bandAndCodes.width + 2)
        std::abort();

    // Lines of the observer in hand, as well as lines of someone else.
    const std::string observer = data[0] & 2 ? std::string(Column(line, layout.observer)) : std::string("ABC");
    // A runtime that takes neither "." nor ",", as well as this one.
    const JulianDateReader dates = data[0] & 4 ? JulianDateReader('\0') : JulianDateReader();
    if (!IsObservationOf(line, layout, observer))
        return 0;
    if (line.empty() || Column(line, layout.observer) != observer)
        std::abort();
    unsigned char packed[ObservationRecord::size] = {};
    PackObservationLine(line, layout, dates, packed);
    const ObservationFields record = ObservationFields::Unpack(packed);
    if (!Terminated(record.star, sizeof record.star) || !Terminated(record.magnitude, sizeof record.magnitude)
        || !Terminated(record.band, sizeof record.band) || !Terminated(record.text11, sizeof record.text11)
        || !Terminated(record.text7, sizeof record.text7) || record.scope[0] != '\0' || record.id != 0)
        std::abort();
    // The star column's bytes, NUL and all, without its trailing blanks,
    // cut to the field and padded with NULs.
    std::string_view star = Column(line, layout.star);
    star = star.substr(0, star.find_last_not_of(' ') + 1);
    star = star.substr(0, sizeof record.star - 1);
    if ((!star.empty() && std::memcmp(record.star, star.data(), star.size()) != 0)
        || std::string_view(record.star + star.size(), sizeof record.star - star.size()).find_first_not_of('\0')
               != std::string_view::npos)
        std::abort();
    // The bytes between the date and the magnitude are no field's.
    if (packed[24] != 0 || packed[25] != 0 || packed[26] != 0 || packed[27] != 0)
        std::abort();
    return 0;
}
