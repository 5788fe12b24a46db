#ifndef PELGATH_JULIANDATEREADER_H
#define PELGATH_JULIANDATEREADER_H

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

    // What strtod gives for the text once its first foreignDecimal() has
    // become the nativeDecimal().  A NUL ends the text, as it ends a C
    // string.
    double Read(std::string_view text) const;

    // The separator strtod is handed, and the one put in its place.  Any
    // runtime that does not take "." is taken to take ",".
    char nativeDecimal() const { return native; }
    char foreignDecimal() const { return foreign; }

private:
    char runtimePoint;
    char native;
    char foreign;
};

#endif
