#include "import/reader/JulianDateReader.h"
#include "import/lines/TextObservationLayout.h"
#include "store/ObservationRecord.h"
#include "support/ObservationFields.h"
#include "support/ReferenceConversions.h"

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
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

[[noreturn]] void Differs(const std::string& what, std::string_view text)
{
    std::fprintf(stderr, "%s, for \"%s\"\n", what.c_str(), ReferenceConversions::Visible(text).c_str());
    std::abort();
}

void CompareDate(std::string_view text, const JulianDateReader& dates)
{
    if (!ReferenceConversions::SameBits(dates.Read(text), ReferenceConversions::JulianDate(text, dates)))
        Differs("the Julian Date is not strtod's", text);
}

// The program's own conversions give what their plain rules give, on every
// input, whoever's line it is: the columns alone, and packed into a record.
void CompareWithReferences(std::string_view line, const TextObservationLayout& layout)
{
    const std::string_view magnitudeColumn = Column(line, layout.magnitude);
    char magnitudeRoom[columnTextRoom];
    if (NormaliseMagnitudeText(magnitudeColumn, magnitudeRoom) != ReferenceConversions::Magnitude(magnitudeColumn))
        Differs("the magnitude is not the rules'", magnitudeColumn);

    const std::string_view bandColumn = Column(line, layout.bandAndCodes);
    char codesRoom[columnTextRoom];
    const auto [band, codes] = SplitBandColumn(bandColumn, codesRoom);
    const ReferenceConversions::BandAndCodes split = ReferenceConversions::BandColumn(bandColumn);
    if (band != split.band || codes != split.codes)
        Differs("the band or the codes are not the rules'", bandColumn);

    for (const JulianDateReader& dates : {JulianDateReader(), JulianDateReader('\0')})
    {
        CompareDate(Column(line, layout.julianDate), dates);
        // Longer than any column: more digits than a double or 64 bits hold.
        CompareDate(line.substr(0, 32), dates);
        unsigned char packed[ObservationRecord::size] = {};
        PackObservationLine(line, layout, dates, packed);
        const std::string difference =
            ReferenceConversions::FirstDifference(packed, ReferenceConversions::PackLine(line, layout, dates));
        if (!difference.empty())
            Differs("the record's " + difference, line);
    }
}
} // namespace

// The first byte picks the layout and whose line it is; the rest is the line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const TextObservationLayout& layout = data[0] & 1 ? TextObservationLayout::pcobs : TextObservationLayout::ksolo;
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
    // Bit 3: under a runtime whose strtod takes the decimal comma, where the
    // system has one (LOCPATH may name the start-up tests' locales).
    const bool comma = data[0] & 8 && std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    CompareWithReferences(line, layout);
    if (comma)
        std::setlocale(LC_NUMERIC, "C");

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
