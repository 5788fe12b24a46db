#include "RandomSourceText.h"

#include <algorithm>
#include <string_view>

namespace
{
constexpr std::size_t longestDate = 16;

// Every byte but a digit that a Julian Date conversion treats in a way of
// its own: the separators, blanks and other white space, signs, exponents,
// hexadecimal and its exponent, the letters of "inf" and "nan", a NUL.
constexpr std::string_view dateSpecials(".,+- eExXp\0\t\nainfIN", 19);
} // namespace

RandomSourceText::RandomSourceText(std::uint64_t seed, std::uint64_t stream)
    : state(seed ^ (stream * 0xD1B54A32D192ED03u))
{
}

unsigned RandomSourceText::Below(unsigned bound)
{
    if (poolBits < 16)
    {
        // splitmix64
        std::uint64_t z = state += 0x9E3779B97F4A7C15u;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        pool = z ^ (z >> 31);
        poolBits = 64;
    }
    const unsigned bits = static_cast<unsigned>(pool & 0xFFFF);
    pool >>= 16;
    poolBits -= 16;
    return (bits * bound) >> 16;
}

char RandomSourceText::DateByte()
{
    return Below(2) == 0 ? Digit() : dateSpecials[Below(dateSpecials.size())];
}

const std::string& RandomSourceText::JulianDate()
{
    text.clear();
    if (Below(4) == 0)
    {
        for (unsigned length = Below(longestDate + 1); length > 0; --length)
            text += DateByte();
        return text;
    }
    AddDate();
    Mutate(Below(3));
    if (text.size() > longestDate)
        text.resize(longestDate);
    return text;
}

void RandomSourceText::AddDate()
{
    if (Below(4) == 0)
        text.append(Below(3) + 1, ' ');
    const unsigned sign = Below(8);
    if (sign < 2)
        text += sign == 0 ? '-' : '+';
    // Up to 22 digits: many more than 2^53 holds, before the cut to 16.
    for (unsigned whole = Below(13); whole > 0; --whole)
        text += Digit();
    const unsigned separator = Below(5);
    if (separator < 4)
        text += separator % 2 == 0 ? '.' : ',';
    for (unsigned decimals = Below(10); decimals > 0; --decimals)
        text += Digit();
    if (Below(8) == 0)
        AddExponent();
    // Blank-padded to a column's width, as the sources hold them.
    if (Below(4) == 0)
        text.resize(std::max<std::size_t>(text.size(), Below(2) == 0 ? 10 : 12), ' ');
}

void RandomSourceText::AddExponent()
{
    text += Below(2) == 0 ? 'e' : 'E';
    const unsigned sign = Below(3);
    if (sign < 2)
        text += sign == 0 ? '-' : '+';
    for (unsigned digits = Below(4); digits > 0; --digits)
        text += Digit();
}

void RandomSourceText::Mutate(unsigned count)
{
    for (; count > 0 && !text.empty(); --count)
        text[Below(static_cast<unsigned>(text.size()))] = DateByte();
}

const std::string& RandomSourceText::MagnitudeColumn()
{
    // The bytes the rules tell apart, and now and then any byte at all.
    constexpr std::string_view classes("  ,.:<>\t\0", 9);
    text.clear();
    const unsigned length = Below(2) == 0 ? 6 : Below(7);
    for (unsigned i = 0; i < length; ++i)
    {
        const unsigned kind = Below(8);
        text += kind < 3 ? Digit() : kind < 7 ? classes[Below(classes.size())] : static_cast<char>(Below(256));
    }
    return text;
}

const std::string& RandomSourceText::BandColumn()
{
    constexpr std::string_view classes("   VBAIR\t\0\xFF", 11);
    text.clear();
    const unsigned length = Below(2) == 0 ? 7 : Below(8);
    for (unsigned i = 0; i < length; ++i)
        text += Below(8) == 0 ? static_cast<char>(Below(256)) : classes[Below(classes.size())];
    return text;
}
