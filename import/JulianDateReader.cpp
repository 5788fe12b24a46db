#include "import/JulianDateReader.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
// The character the C runtime's strtod takes as the decimal point under the
// locale in force, or NUL when it is neither of the two the sources use.
char StrtodDecimalPoint()
{
    if (std::strtod("0.5", nullptr) == 0.5)
        return '.';
    if (std::strtod("0,5", nullptr) == 0.5)
        return ',';
    return '\0';
}

// What strtod gives for the plain spellings every source uses: a sign, digits
// and one decimal point (`point`, or `other`, which the reader would put in
// its place), at most 2^53 as a whole number.  Such a number and a power of
// ten up to 10^22 are both exact doubles, so one division rounds as strtod
// does.  For any other text (blanks, exponent, hexadecimal, more digits)
// false, and the text is left to strtod.
bool ParsePlainDecimal(std::string_view text, char point, char other, double& value)
{
    static const double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+'))
        ++at;
    // One pass over digits and at most one decimal point: the dates are
    // read for every line, and a loop for each part costs twice the checks.
    const char* const first = at;
    const char* pointAt = nullptr;
    std::uint64_t mantissa = 0;
    for (; at != end; ++at)
    {
        const unsigned digit = static_cast<unsigned char>(*at) - static_cast<unsigned>('0');
        if (digit < 10)
            mantissa = mantissa * 10 + digit;
        else if (pointAt == nullptr && (*at == point || *at == other))
            pointAt = at;
        else
            break;
    }
    const std::ptrdiff_t decimals = pointAt != nullptr ? at - pointAt - 1 : 0;
    const std::ptrdiff_t digits = at - first - (pointAt != nullptr ? 1 : 0);
    const char next = at != end ? *at : '\0';
    if (digits == 0 || digits > 19 || mantissa > (std::uint64_t{1} << 53) || next == 'e' || next == 'E' || next == 'x'
        || next == 'X')
        return false;
    value = static_cast<double>(mantissa) / powersOfTen[decimals];
    if (negative)
        value = -value;
    return true;
}
} // namespace

JulianDateReader::JulianDateReader()
    : JulianDateReader(StrtodDecimalPoint())
{
}

JulianDateReader::JulianDateReader(char runtimePoint)
    : runtimePoint(runtimePoint),
      native(runtimePoint == '.' ? '.' : ','),
      foreign(runtimePoint == '.' ? ',' : '.')
{
}

double JulianDateReader::Read(std::string_view text) const
{
    // strtod costs more than all the rest of a record.
    double value;
    if (native == runtimePoint && ParsePlainDecimal(text, native, foreign, value))
        return value;
    std::string converted(text);
    const std::size_t separator = converted.find(foreign);
    if (separator != std::string::npos)
        converted[separator] = native;
    return std::strtod(converted.c_str(), nullptr);
}
