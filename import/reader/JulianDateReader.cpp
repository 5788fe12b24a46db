#include "import/reader/JulianDateReader.h"

#include <fast_float.h>

#include <cstdlib>
#include <string>
#include <system_error>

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

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A plain decimal, a "-" or nothing, digits and either separator, the shape
// of nearly every date, read by fast_float: the double nearest to the
// decimal, which is what strtod gives too.  The decimal point is the
// separator that ends the whole digits, which strtod sees as its point once
// the first foreign separator has become the native one; whatever follows
// the number ends it for both.  False for any other text (blanks or "+"
// before the number, no digits, an infinity, an exponent or a hexadecimal
// number after it), which is strtod's.
bool ReadPlainDecimal(std::string_view text, char native, char foreign, double& value)
{
    const char* const end = text.data() + text.size();
    const char* wholeDigits = text.data();
    if (wholeDigits != end && *wholeDigits == '-')
        ++wholeDigits;
    const char* point = wholeDigits;
    while (point != end && IsDigit(*point))
        ++point;
    const bool separated = point != end && (*point == native || *point == foreign);
    if (point == wholeDigits && !separated)
        return false;
    const fast_float::parse_options options(fast_float::chars_format::fixed, separated ? *point : native);
    const fast_float::from_chars_result read = fast_float::from_chars_advanced(text.data(), end, value, options);
    if (read.ec != std::errc())
        return false;
    const char next = read.ptr != end ? *read.ptr : '\0';
    return next != 'e' && next != 'E' && next != 'x' && next != 'X';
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
    // A runtime that takes neither separator reads no decimals at all.
    double value;
    if (native == runtimePoint && ReadPlainDecimal(text, native, foreign, value))
        return value;
    std::string converted(text);
    const std::size_t separator = converted.find(foreign);
    if (separator != std::string::npos)
        converted[separator] = native;
    return std::strtod(converted.c_str(), nullptr);
}
