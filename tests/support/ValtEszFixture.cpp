/*
 * Builds dBase tables in memory by joining fixed-width text fields into records and putting a
 * header with the matching record length in front. Nothing separates the records, so each must
 * have exactly the length that its table's header states.
 */
#include "support/ValtEszFixture.h"

namespace
{

std::string Padded(const std::string& text, std::size_t width)
{
    // A text longer than its field is cut, a shorter one filled with blanks.
    std::string field = text.substr(0, width);
    field.resize(width, ' ');
    return field;
}

} // namespace

namespace ValtEszFixture
{

std::string Header(int recordLength)
{
    std::string header(162, '\0');
    header[0] = 0x03;
    header[8] = static_cast<char>(162);
    header[10] = static_cast<char>(recordLength);
    header[161] = 0x0D;
    return header;
}

std::string Observation(const std::string& jdText, char fainterFlag, const std::string& magnitudeText,
                        const std::string& harvard, const std::string& initials)
{
    // The widths add up to 10 + 1 + 4 + 8 + 3 = 26, as ObservationTable's header says.
    return Padded(jdText, 10) + fainterFlag + Padded(magnitudeText, 4) + Padded(harvard, 8) + Padded(initials, 3);
}

std::string Star(const std::string& name, const std::string& constellation, const std::string& harvard)
{
    // 1 + 8 + 2 + 3 + 8 + 2 = 24 bytes, as in StarTable's header.
    return " " + Padded(name, 8) + "  " + Padded(constellation, 3) + Padded(harvard, 8) + "  ";
}

std::string ObservationTable(const std::string& records)
{
    return Header(26) + records;
}

std::string StarTable(const std::string& records)
{
    return Header(24) + records;
}

} // namespace ValtEszFixture
