#include "import/lines/TextObservationLayout.h"

#include "import/lines/LineReader.h"
#include "import/lines/TextColumnCopy.h"
#include "import/reader/JulianDateReader.h"
#include "store/ObservationRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
constexpr std::size_t magnitudeField = ObservationRecord::packedMagnitude.width - 1;

std::string_view ColumnText(std::string_view line, TextObservationLayout::Column column)
{
    if (column.first >= line.size())
        return std::string_view();
    return line.substr(column.first, column.width);
}

std::string_view CutTrailingBlanks(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Takes the run of blanks at `position` out of text[0, length).
void RemoveBlanksAt(char* text, std::size_t& length, std::size_t position)
{
    if (position >= length)
        return;
    std::size_t end = position;
    while (end < length && text[end] == ' ')
        ++end;
    std::memmove(text + position, text + end, length - end);
    length -= end - position;
}

using Record = ObservationRecord;

// The layouts' lines end by their 117th byte: what lies past that is no
// column's.
constexpr std::size_t longestLine = 128;

// A column of a line that LineReader::linePadding readable bytes follow:
// where its bytes start (at the line's end when the line stops before it)
// and how many the line holds.
struct PaddedColumn
{
    const char* bytes;
    std::size_t size;

    std::string_view Text() const { return std::string_view(bytes, size); }
};

PaddedColumn ColumnIn(std::string_view line, TextObservationLayout::Column column)
{
    const std::size_t first = std::min(column.first, line.size());
    return {line.data() + first, std::min(column.width, line.size() - first)};
}

template <const Record::PackedText& field>
void PutText(unsigned char* record, PaddedColumn column)
{
    PutTextColumn<field>(record, column.bytes, column.size);
}

// A text cut to fit a field of at most 8 bytes, as the field's bytes.
template <const Record::PackedText& field>
std::uint64_t FieldWord(std::string_view text)
{
    static_assert(field.width <= 8, "the field fits a word");
    std::uint64_t word = 0;
    const std::size_t length = Record::FittedLength(field.width, field.terminated, text.size());
    if (length > 0)
        std::memcpy(&word, text.data(), length);
    return word;
}

ColumnSpellings::BandFields BandFieldsOf(std::string_view column)
{
    char room[columnTextRoom];
    const auto [band, codes] = SplitBandColumn(column, room);
    return {FieldWord<Record::packedBand>(band), static_cast<std::uint32_t>(FieldWord<Record::packedCode4>(codes))};
}

// A column of up to 7 bytes, 8 of which can be read, as one number, equal
// exactly when the texts are: their bytes, and their length in the top byte,
// so that a text cut short by the line's end has a key of its own.
std::uint64_t SpellingKey(PaddedColumn column)
{
    std::uint64_t word;
    std::memcpy(&word, column.bytes, sizeof word);
    const std::uint64_t bytes = (std::uint64_t{1} << (8 * column.size)) - 1;
    return (word & bytes) | static_cast<std::uint64_t>(column.size + 1) << 56;
}

// What convert() gives for the column, converted once for each spelling of
// up to 7 bytes when there is a memo.
template <class Value, class Convert>
Value Spelled(SpellingMemo<Value>* memo, PaddedColumn column, Convert convert)
{
    return memo != nullptr && column.size < 8 ? memo->Of(SpellingKey(column), convert) : convert();
}

std::uint64_t MagnitudeField(PaddedColumn column, ColumnSpellings* spellings)
{
    return Spelled(spellings != nullptr ? &spellings->magnitudes : nullptr, column, [&] {
        char room[columnTextRoom];
        return FieldWord<Record::packedMagnitude>(NormaliseMagnitudeText(column.Text(), room));
    });
}

ColumnSpellings::BandFields BandFields(PaddedColumn column, ColumnSpellings* spellings)
{
    return Spelled(spellings != nullptr ? &spellings->bands : nullptr, column,
                   [&] { return BandFieldsOf(column.Text()); });
}

// PackReaderLine, with the spellings remembered where there are `spellings`.
void PackPaddedLine(std::string_view line, const TextObservationLayout& layout, const JulianDateReader& dates,
                    ColumnSpellings* spellings, unsigned char* record)
{
    PutText<Record::packedStar>(record, ColumnIn(line, layout.star));
    Record::SetPackedJd(record, dates.Read(ColumnIn(line, layout.julianDate).Text()));
    const std::uint64_t magnitude = MagnitudeField(ColumnIn(line, layout.magnitude), spellings);
    std::memcpy(record + Record::packedMagnitude.offset, &magnitude, Record::packedMagnitude.width);
    const ColumnSpellings::BandFields band = BandFields(ColumnIn(line, layout.bandAndCodes), spellings);
    std::memcpy(record + Record::packedBand.offset, &band.band, Record::packedBand.width);
    std::memcpy(record + Record::packedCode4.offset, &band.code4, Record::packedCode4.width);
    PutText<Record::packedText11>(record, ColumnIn(line, layout.text11));
    PutText<Record::packedText7>(record, ColumnIn(line, layout.text7));
    PutText<Record::packedText32>(record, ColumnIn(line, layout.text32));
}
} // namespace

const TextObservationLayout TextObservationLayout::ksolo = {
    {13, 10}, {30, 12}, {45, 6}, {51, 7}, {60, 3}, {66, 11}, {77, 7}, {85, 32},
};

const TextObservationLayout TextObservationLayout::pcobs = {
    {8, 10}, {18, 12}, {30, 6}, {36, 7}, {62, 3}, {43, 11}, {54, 7}, {67, 32},
};

std::string_view NormaliseMagnitudeText(std::string_view column, char (&room)[columnTextRoom])
{
    // The value gains at most ".0  " here.
    const std::string_view text = CutTrailingBlanks(column.substr(0, columnTextRoom - 4));
    char* const normalised = room;
    std::size_t length = text.size();
    // The first comma becomes the point; a value with a point is kept as it
    // stands.
    bool commaSeen = false;
    bool pointSeen = false;
    for (std::size_t i = 0; i < length; ++i)
    {
        char c = text[i];
        if (c == ',' && !commaSeen)
        {
            c = '.';
            commaSeen = true;
        }
        pointSeen = pointSeen || c == '.';
        normalised[i] = c;
    }
    if (pointSeen)
        return std::string_view(normalised, length);

    RemoveBlanksAt(normalised, length, length >= 2 && normalised[length - 2] == ' ' ? 2 : 1);
    if (length > 0 && normalised[length - 1] == ':')
    {
        length = CutTrailingBlanks(std::string_view(normalised, length - 1)).size();
        std::memcpy(normalised + length, ".0 :", 4);
    }
    else
    {
        std::memcpy(normalised + length, ".0  ", 4);
    }
    length += 4;
    // A blank between the prefix and the value would push the uncertainty
    // mark out of the field, where the host would never see it.
    if (length > magnitudeField)
        RemoveBlanksAt(normalised, length, 1);
    return std::string_view(normalised, length);
}

std::pair<std::string_view, std::string_view> SplitBandColumn(std::string_view column, char (&room)[columnTextRoom])
{
    std::string_view band;
    std::string_view codes;
    if (!column.empty() && column[0] == ' ')
    {
        std::size_t blank = 1;
        while (blank < column.size() && column[blank] != ' ')
            ++blank;
        band = column.substr(1, blank - 1);
        codes = column.substr(std::min(blank + 1, column.size()));
    }
    else
    {
        codes = column;
    }

    std::size_t kept = 0;
    for (const char c : codes)
    {
        if (c != ' ' && kept < columnTextRoom)
            room[kept++] = c;
    }
    return {band.empty() ? std::string_view("mv") : band, std::string_view(room, kept)};
}

bool IsObservationOf(std::string_view line, const TextObservationLayout& layout, std::string_view observer)
{
    return !line.empty() && ColumnText(line, layout.observer) == observer;
}

void PackObservationLine(std::string_view line, const TextObservationLayout& layout, const JulianDateReader& dates,
                         unsigned char* record)
{
    // The line taken as the reader hands it out, with the padding after it.
    char padded[longestLine + LineReader::linePadding] = {};
    const std::string_view kept = line.substr(0, longestLine);
    if (!kept.empty())
        std::memcpy(padded, kept.data(), kept.size());
    PackPaddedLine(std::string_view(padded, kept.size()), layout, dates, nullptr, record);
}

void PackReaderLine(std::string_view line, const TextObservationLayout& layout, const JulianDateReader& dates,
                    ColumnSpellings& spellings, unsigned char* record)
{
    PackPaddedLine(line, layout, dates, &spellings, record);
}
