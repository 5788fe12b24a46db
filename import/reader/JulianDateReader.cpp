#include "import/reader/JulianDateReader.h"

#include "import/reader/ByteWords.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

using namespace ByteWords;

const std::uint64_t wordPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
const double wordDivisors[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// What strtod gives, after the reader's swap of separators, for the dates
// of digits, one decimal point (`point`, or `other`, which the swap makes
// the point) and digits, nothing else, 9 to 16 bytes, at most 8 digits on
// either side: those with other than four decimals, which Read takes
// itself.  The text is taken as its first and its last 8 bytes, and each
// side's digits are read at once, with no loop over them and no jump that
// depends on them; at most 15 digits make an exact double, as does a power
// of ten up to 10^8, so one division rounds as strtod rounds the decimal.
// For any other text false.
// ConversionEqualityTest, the line conversion fuzzer and the
// conversion_equality program set the reader against strtod over every
// shape of text and hundreds of millions of random ones.
bool ParseWordDecimal(std::string_view text, char point, char other, double& value)
{
    const std::size_t size = text.size();
    if (size < 9 || size > 16)
        return false;
    // Byte j of `last` is the text's byte lastStart + j.
    const std::size_t lastStart = size - 8;
    std::uint64_t first;
    std::uint64_t last;
    std::memcpy(&first, text.data(), sizeof first);
    std::memcpy(&last, text.data() + lastStart, sizeof last);
    const std::uint64_t firstOthers = ~Digits(first) & markers;
    const std::uint64_t lastOthers = ~Digits(last) & markers;
    if ((firstOthers | lastOthers) == 0)
        return false;
    const std::size_t pointAt = firstOthers != 0 ? LowestMarked(firstOthers) : lastStart + LowestMarked(lastOthers);
    const std::size_t decimals = size - pointAt - 1;
    const char separator = text[pointAt];
    // Every other byte a digit: the one byte of each word that is not is
    // the point's.  One jump for all of it, which does not depend on which
    // separator the date has.
    const std::uint64_t pointInFirst = pointAt < 8 ? std::uint64_t{0x80} << (8 * pointAt) : 0;
    const std::uint64_t pointInLast = pointAt >= lastStart ? std::uint64_t{0x80} << (8 * (pointAt - lastStart)) : 0;
    if ((firstOthers != pointInFirst) | (lastOthers != pointInLast) | ((separator != point) & (separator != other))
        | (pointAt > 8) | (decimals > 8))
        return false;
    const std::uint64_t zeros = ones * '0';
    const std::uint64_t mantissa = EightDigits(Up(first ^ zeros, 8 - pointAt)) * wordPowersOfTen[decimals]
                                   + EightDigits((last ^ zeros) & ~Below(8 - decimals));
    // Below 2^53, so signed: the conversion takes one instruction.
    value = static_cast<double>(static_cast<std::int64_t>(mantissa)) / wordDivisors[decimals];
    return true;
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

double JulianDateReader::ReadOther(std::string_view text) const
{
    double value;
    if (native == runtimePoint
        && (ParseWordDecimal(text, native, foreign, value) || ParsePlainDecimal(text, native, foreign, value)))
        return value;
    std::string converted(text);
    const std::size_t separator = converted.find(foreign);
    if (separator != std::string::npos)
        converted[separator] = native;
    return std::strtod(converted.c_str(), nullptr);
}
