#include "import/TextObservationLayout.h"

#include "import/ByteText.h"
#include "import/ImportRun.h"
#include "import/JulianDateReader.h"
#include "import/LineReader.h"
#include "store/ObservationRecord.h"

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
    // stands.  One pass over a few bytes, where memchr would take two calls.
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

    // Every byte is stored and only a byte that is not a blank counted, so
    // the codes are gathered without a jump per byte; a byte that finds the
    // room full goes to `spare`.
    std::size_t kept = 0;
    char spare;
    for (const char c : codes)
    {
        *(kept < columnTextRoom ? room + kept : &spare) = c;
        kept += c != ' ' && kept < columnTextRoom;
    }
    return {band.empty() ? std::string_view("mv") : band, std::string_view(room, kept)};
}

bool IsObservationOf(std::string_view line, const TextObservationLayout& layout, std::string_view observer)
{
    const std::string_view column = ColumnText(line, layout.observer);
    if (line.empty() || column.size() != observer.size())
        return false;
    // Byte by byte: for a code of three bytes, a call of memcmp costs more
    // than the comparison.
    for (std::size_t i = 0; i < column.size(); ++i)
    {
        if (column[i] != observer[i])
            return false;
    }
    return true;
}

void PackObservationLine(std::string_view line, const TextObservationLayout& layout, const JulianDateReader& dates,
                         unsigned char* record)
{
    using Record = ObservationRecord;
    Record::PutPackedText(record, Record::packedStar, CutTrailingBlanks(ColumnText(line, layout.star)));
    Record::SetPackedJd(record, dates.Read(ColumnText(line, layout.julianDate)));
    char magnitude[columnTextRoom];
    Record::PutPackedText(record, Record::packedMagnitude,
                          NormaliseMagnitudeText(ColumnText(line, layout.magnitude), magnitude));
    char codes[columnTextRoom];
    const auto [band, code4] = SplitBandColumn(ColumnText(line, layout.bandAndCodes), codes);
    Record::PutPackedText(record, Record::packedBand, band);
    Record::PutPackedText(record, Record::packedCode4, code4);
    Record::PutPackedText(record, Record::packedText11, CutTrailingBlanks(ColumnText(line, layout.text11)));
    Record::PutPackedText(record, Record::packedText7, CutTrailingBlanks(ColumnText(line, layout.text7)));
    Record::PutPackedText(record, Record::packedText32, CutTrailingBlanks(ColumnText(line, layout.text32)));
}

bool ImportObservationLines(LineReader& reader, const TextObservationLayout& layout, const wxString& code,
                            ImportRun& run)
{
    const std::string observer = ToBytes(code);
    std::string_view line;
    while (reader.ReadLine(line))
    {
        if (!IsObservationOf(line, layout, observer))
            continue;
        unsigned char* record = run.NewRecord();
        if (record == nullptr)
            return false;
        PackObservationLine(line, layout, run.julianDates(), record);
    }
    return true;
}
