/*
 * Works out, step by step, the record that a fixed-column source line must give, and words the
 * mismatch when another record differs from it. PackLine cuts each column out of the line,
 * converts it and puts it at its field's offset in a record that starts as zeros. Because nothing
 * writes the gaps or the unused ends of fields, FirstDifference can compare whole records byte for
 * byte, and Visible makes the differing bytes readable. ValtEszMagnitude stands apart: PackLine
 * does not use it.
 */
#include "support/ReferenceConversions.h"

#include "import/reader/JulianDateReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
using Record = ReferenceConversions::Record;

// What the record's magnitude field keeps before its NUL.
constexpr std::size_t magnitudeField = ObservationRecord::packedMagnitude.width - 1;

// A short line gives what it has of the column: for first 10 and width 5, a line of 12 bytes gives
// 2, and one of 10 or fewer gives none.
std::string ColumnOf(std::string_view line, TextObservationLayout::Column column)
{
    if (column.first >= line.size())
        return std::string();
    return std::string(line.substr(column.first, column.width));
}

void CutTrailingBlanks(std::string& text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
}

std::string WithoutTrailingBlanks(std::string text)
{
    CutTrailingBlanks(text);
    return text;
}

// Takes out the blanks that begin at `position`, if any.
void RemoveBlankRun(std::string& text, std::size_t position)
{
    // A position past the end finds no blanks, so erase is not reached with it; HostMagnitude
    // passes 1 even for an empty text.
    std::size_t end = position;
    while (end < text.size() && text[end] == ' ')
        ++end;
    if (end > position)
        text.erase(position, end - position);
}

std::string HostMagnitude(std::string_view column)
{
    std::string m(column);
    CutTrailingBlanks(m);
    const std::size_t comma = m.find(',');
    if (comma != std::string::npos)
        m[comma] = '.';
    // With a decimal point the text stays as it now is: "<11,5:" gives "<11.5:".
    if (m.find('.') != std::string::npos)
        return m;
    const std::size_t n = m.size();
    // A blank just before the last character moves the cut one place on, so "<  9" keeps one blank
    // and gives "< 9.0  ", while "< 11" closes up to "<11.0  ".
    RemoveBlankRun(m, n >= 2 && m[n - 2] == ' ' ? 2 : 1);
    if (!m.empty() && m.back() == ':')
    {
        m.pop_back();
        CutTrailingBlanks(m);
        m += ".0 :";
    }
    else
    {
        m += ".0  ";
    }
    return m;
}

void Put(Record& record, ObservationRecord::PackedText field, const std::string& text)
{
    // A terminated field keeps its last byte for the NUL, which is already there because the
    // record starts as zeros; longer text is cut.
    const std::size_t room = field.terminated ? field.width - 1 : field.width;
    for (std::size_t i = 0; i < text.size() && i < room; ++i)
        record[field.offset + i] = static_cast<unsigned char>(text[i]);
}

void PutJd(Record& record, double jd)
{
    // Shifting the bits puts the lowest byte first whatever the byte order of the machine.
    std::uint64_t bits;
    std::memcpy(&bits, &jd, sizeof bits);
    for (std::size_t i = 0; i < sizeof bits; ++i)
        record[ObservationRecord::packedJdOffset + i] = static_cast<unsigned char>(bits >> (8 * i));
}

struct FieldSpan
{
    const char* name;
    std::size_t offset;
    std::size_t width;
};

// Every byte of the record, in order, the gaps included.
const FieldSpan recordSpans[] = {
    {"id", ObservationRecord::packedIdOffset, 4},
    {"star", ObservationRecord::packedStar.offset, ObservationRecord::packedStar.width},
    {"jd", ObservationRecord::packedJdOffset, 8},
    {"the gap after jd", 24, 4},
    {"magnitude", ObservationRecord::packedMagnitude.offset, ObservationRecord::packedMagnitude.width},
    {"band", ObservationRecord::packedBand.offset, ObservationRecord::packedBand.width},
    {"scope", ObservationRecord::packedScope.offset, ObservationRecord::packedScope.width},
    {"text7", ObservationRecord::packedText7.offset, ObservationRecord::packedText7.width},
    {"text11", ObservationRecord::packedText11.offset, ObservationRecord::packedText11.width},
    {"the gap after text11", 80, 4},
    {"code4", ObservationRecord::packedCode4.offset, ObservationRecord::packedCode4.width},
    {"text32", ObservationRecord::packedText32.offset, ObservationRecord::packedText32.width},
};
} // namespace

namespace ReferenceConversions
{

double JulianDate(std::string_view text, const JulianDateReader& dates)
{
    std::string converted(text);
    const std::size_t foreign = converted.find(dates.foreignDecimal());
    if (foreign != std::string::npos)
        converted[foreign] = dates.nativeDecimal();
    return std::strtod(converted.c_str(), nullptr);
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string Magnitude(std::string_view column)
{
    // "< 11 :" becomes "< 11.0 :", 8 bytes where the field keeps 7; without its blank, "<11.0 :"
    // fits.
    std::string m = HostMagnitude(column);
    // Longer than the field, the text would lose its end, and with it the
    // ":" of an uncertain estimate: the blanks after the prefix go instead.
    if (m.size() > magnitudeField)
        RemoveBlankRun(m, 1);
    return m;
}

BandAndCodes BandColumn(std::string_view column)
{
    std::string band;
    std::string codes;
    // A leading blank announces a band, which runs to the next blank: " V  A" gives band "V" and
    // code "A". Without it the whole column is codes. An empty band, as in "  A", becomes "mv".
    if (!column.empty() && column[0] == ' ')
    {
        const std::size_t blank = column.find(' ', 1);
        if (blank != std::string_view::npos)
        {
            band = column.substr(1, blank - 1);
            codes = column.substr(blank + 1);
        }
        else
        {
            band = column.substr(1);
        }
    }
    else
    {
        codes = column;
    }
    std::string nonBlank;
    for (const char c : codes)
    {
        if (c != ' ')
            nonBlank += c;
    }
    return {band.empty() ? std::string("mv") : band, nonBlank};
}

std::string ValtEszMagnitude(char fainterFlag, std::string_view magnitudeText)
{
    const std::string number(magnitudeText);
    // Room for any number four bytes can spell ("9e99" has 100 digits).
    char formatted[512];
    std::snprintf(formatted, sizeof formatted, "%c%4.1f", fainterFlag, std::strtod(number.c_str(), nullptr));
    // The std::string ends at the first NUL, so a flag of '\0' gives an empty text.
    return std::string(formatted).substr(0, magnitudeField);
}

Record PackLine(std::string_view line, const TextObservationLayout& layout, const JulianDateReader& dates)
{
    Record record{};
    Put(record, ObservationRecord::packedStar, WithoutTrailingBlanks(ColumnOf(line, layout.star)));
    PutJd(record, JulianDate(ColumnOf(line, layout.julianDate), dates));
    Put(record, ObservationRecord::packedMagnitude, Magnitude(ColumnOf(line, layout.magnitude)));
    const BandAndCodes split = BandColumn(ColumnOf(line, layout.bandAndCodes));
    Put(record, ObservationRecord::packedBand, split.band);
    Put(record, ObservationRecord::packedCode4, split.codes);
    Put(record, ObservationRecord::packedText11, WithoutTrailingBlanks(ColumnOf(line, layout.text11)));
    Put(record, ObservationRecord::packedText7, WithoutTrailingBlanks(ColumnOf(line, layout.text7)));
    Put(record, ObservationRecord::packedText32, WithoutTrailingBlanks(ColumnOf(line, layout.text32)));
    return record;
}

std::string FirstDifference(const unsigned char* record, const Record& reference)
{
    // The spans follow the record's offsets, so the first unequal one holds the first differing
    // byte; the message shows that field whole.
    for (const FieldSpan& span : recordSpans)
    {
        if (std::memcmp(record + span.offset, reference.data() + span.offset, span.width) == 0)
            continue;
        const auto bytes = [&](const unsigned char* from) {
            return '"' + Visible(std::string_view(reinterpret_cast<const char*>(from) + span.offset, span.width)) + '"';
        };
        return std::string(span.name) + ": " + bytes(record) + " instead of " + bytes(reference.data());
    }
    return std::string();
}

std::string Hex(double value)
{
    char shown[64];
    std::snprintf(shown, sizeof shown, "%a", value);
    return shown;
}

std::string Visible(std::string_view text)
{
    std::string shown;
    for (const char c : text)
    {
        // Through a signed char, %X would print the byte 0xE1 as FFFFFFE1.
        const unsigned char byte = static_cast<unsigned char>(c);
        // The backslash and the quote are escaped too, so that neither can be taken for an escape
        // or for the end of the quoted field.
        if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"')
        {
            shown += c;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        shown += escaped;
    }
    return shown;
}

} // namespace ReferenceConversions
