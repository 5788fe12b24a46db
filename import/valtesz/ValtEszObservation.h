#ifndef PELGATH_VALTESZOBSERVATION_H
#define PELGATH_VALTESZOBSERVATION_H

#include "import/reader/ObserverCode.h"
#include "store/NulCutKey.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Where the records of VALT_ESZ's tables start; their dBase headers are not
// interpreted.
constexpr long valtEszDataOffset = 162;

// One 26-byte record of VALT_ESZ's observation table "c_eszl.dbf", viewed in
// place; fixed-width, blank-padded texts with no terminator.
struct ValtEszObservation
{
    static constexpr std::size_t size = 26;

    const char* bytes;

    // The Julian Date minus 2400000.
    std::string_view jdText() const { return std::string_view(bytes, 10); }
    char fainterFlag() const { return bytes[10]; }
    std::string_view magnitudeText() const { return std::string_view(bytes + 11, 4); }
    // The magnitude text up to a NUL, as strtod reads it, as a key.
    std::uint64_t magnitudeKey() const { return NulCutKey(magnitudeText()); }
    std::string_view harvard() const { return std::string_view(bytes + 15, 8); }
    std::string_view initials() const { return std::string_view(bytes + 23, observerCodeWidth); }
    // The observer's code as VALT_ESZ compares it: the initials up to a NUL.
    std::string_view code() const
    {
        const std::string_view field = initials();
        return field.substr(0, field.find('\0'));
    }
    // code() as a key.
    std::uint64_t codeKey() const { return NulCutKey(initials()); }
};

#endif
