#ifndef PELGATH_TESTS_EQUALITY_RANDOMSOURCETEXT_H
#define PELGATH_TESTS_EQUALITY_RANDOMSOURCETEXT_H

#include <cstdint>
#include <string>

// Random texts for the columns of a source line, leaning toward the shapes
// the conversions tell apart: mostly digits and dates, with separators,
// blanks, signs, exponents, hexadecimal, NULs and letters among them.  The
// same seed and stream give the same texts, whatever thread draws them.
class RandomSourceText
{
public:
    RandomSourceText(std::uint64_t seed, std::uint64_t stream);

    // A Julian Date text of 0 to 16 bytes.
    const std::string& JulianDate();
    // A magnitude column of 0 to 6 bytes.
    const std::string& MagnitudeColumn();
    // A band-and-codes column of 0 to 7 bytes.
    const std::string& BandColumn();

private:
    // An integer from 0 to bound - 1.  Sixteen bits at a time from a pool:
    // a text takes a dozen draws, and a whole generator step for each would
    // cost more than the conversions compared.
    unsigned Below(unsigned bound);
    char Digit() { return static_cast<char>('0' + Below(10)); }
    char DateByte();
    // Leading blanks, a sign, digits, a separator, decimals, an exponent and
    // padding, each there or not.
    void AddDate();
    void AddExponent();
    // Overwrites `count` bytes at random places with bytes of any class.
    void Mutate(unsigned count);

    std::uint64_t state;
    std::uint64_t pool = 0;
    unsigned poolBits = 0;
    std::string text;
};

#endif
