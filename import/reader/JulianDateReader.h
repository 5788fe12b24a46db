#ifndef PELGATH_JULIANDATEREADER_H
#define PELGATH_JULIANDATEREADER_H

#include "import/reader/ByteWords.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Julian Dates as the sources write them, with a decimal point or a decimal
// comma, read as strtod reads them under the locale in force when the reader
// was made.
class JulianDateReader
{
public:
    // Asks the C runtime once which decimal point strtod takes.
    JulianDateReader();
    // For a runtime whose decimal point is `runtimePoint` (NUL for neither
    // "." nor ","), whatever the locale in force says.
    explicit JulianDateReader(char runtimePoint);

    double Read(std::string_view text) const
    {
        // strtod costs more than all the rest of a record.  The spelling of
        // nearly every date is read here, in the caller's loop, where a
        // column of fixed width leaves few of its steps to be done; anything
        // else apart.
        double value;
        if (native == runtimePoint && ParseFourDecimals(text, native, foreign, value))
            return value;
        return ReadOther(text);
    }

    // The separator strtod is handed, and the one put in its place.  Any
    // runtime that does not take "." is taken to take ",".
    char nativeDecimal() const { return native; }
    char foreignDecimal() const { return foreign; }

private:
    // What strtod gives, after the swap of separators, for the spelling of
    // nearly every date the sources hold: whole digits, the point (`point`,
    // or `other`) and four decimals, 9 to 13 bytes.  VALT_ESZ writes
    // "51234.5678", KSOLO and PCObs "2451234.5678".  The point stands fifth
    // from the end, so there is no search for it: the text's last 8 bytes
    // hold it at byte 3 and the decimals after it, its first 8 the whole
    // digits.  For any other text false.  ConversionEqualityTest reads every
    // shape of both columns against strtod; the line conversion and VALT_ESZ
    // fuzzers and the conversion_equality program read random dates of both.
    static bool ParseFourDecimals(std::string_view text, char point, char other, double& value)
    {
        using namespace ByteWords;
        const std::size_t size = text.size();
        if (size < 9 || size > 13)
            return false;
        const std::size_t wholeDigits = size - 5;
        std::uint64_t first;
        std::uint64_t last;
        std::memcpy(&first, text.data(), sizeof first);
        std::memcpy(&last, text.data() + size - 8, sizeof last);
        const char separator = text[wholeDigits];
        const std::uint64_t digits =
            (Digits(first) | (markers & ~Below(wholeDigits))) & (Digits(last) | (markers & Below(4)));
        if ((digits != markers) | ((separator != point) & (separator != other)))
            return false;
        const std::uint64_t zeros = ones * '0';
        const std::uint64_t mantissa =
            EightDigits(Up(first ^ zeros, 8 - wholeDigits)) * 10000 + EightDigits((last ^ zeros) & ~Below(4));
        // Below 2^53, as is 10^4: one division rounds as strtod rounds the
        // decimal.
        value = static_cast<double>(static_cast<std::int64_t>(mantissa)) / 1e4;
        return true;
    }

    // The texts that Read does not read itself.  Never inlined into Read.
    [[gnu::noinline]] double ReadOther(std::string_view text) const;

    char runtimePoint;
    char native;
    char foreign;
};

#endif
