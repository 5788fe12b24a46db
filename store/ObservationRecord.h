#ifndef PELGATH_OBSERVATIONRECORD_H
#define PELGATH_OBSERVATIONRECORD_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// One observation as the host program stores it: 120 bytes, little-endian,
// texts in the observer's own single-byte code page, NUL-padded.  The struct
// holds the fields; Pack and Unpack lay them out at their fixed offsets, so
// the compiler's padding never reaches the disk.
struct ObservationRecord
{
    static constexpr int size = 120;

    std::int32_t id = 0;
    char star[12] = {};
    double jd = 0.0;
    char magnitude[8] = {};
    char band[8] = {};
    char scope[16] = {};
    char text7[8] = {};
    char text11[12] = {};
    char code4[4] = {};   // may be full, without a NUL
    char text32[32] = {}; // may be full, without a NUL

    void Pack(unsigned char* out) const;
    static ObservationRecord Unpack(const unsigned char* in);

    // Single fields of a packed record, for the store, which must leave every
    // other byte of an old record as the host wrote it.
    static std::int32_t PackedId(const unsigned char* in);
    static double PackedJd(const unsigned char* in);
    static void SetPackedJd(unsigned char* out, double jd);
};

// Copies text into a fixed field, cut to what fits.  A terminated field keeps
// room for its NUL; an unterminated one (code4, text32) may be filled whole.
template <std::size_t N>
void SetField(char (&field)[N], std::string_view text, bool terminated = true)
{
    const std::size_t room = terminated ? N - 1 : N;
    const std::size_t length = text.size() < room ? text.size() : room;
    // The whole field is cleared first: a clear of a known width costs a
    // store or two, one of a varying width a loop.
    std::memset(field, 0, N);
    if (length > 0)
        std::memcpy(field, text.data(), length);
}

// The text of a field, up to its NUL or its full width.
template <std::size_t N>
std::string_view FieldText(const char (&field)[N])
{
    std::size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return std::string_view(field, length);
}

#endif
