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

    // A text field of the packed record: where it starts, how wide it is,
    // and whether it keeps room for a NUL (code4 and text32 do not).
    struct PackedText
    {
        std::size_t offset;
        std::size_t width;
        bool terminated;
    };
    // Where every field of the packed record starts: the two numbers, then
    // the texts.
    static constexpr std::size_t packedIdOffset = 0;
    static constexpr std::size_t packedJdOffset = 16;
    static constexpr PackedText packedStar{4, sizeof star, true};
    static constexpr PackedText packedMagnitude{28, sizeof magnitude, true};
    static constexpr PackedText packedBand{36, sizeof band, true};
    static constexpr PackedText packedScope{44, sizeof scope, true};
    static constexpr PackedText packedText7{60, sizeof text7, true};
    static constexpr PackedText packedText11{68, sizeof text11, true};
    static constexpr PackedText packedCode4{84, sizeof code4, false};
    static constexpr PackedText packedText32{88, sizeof text32, false};

    void Pack(unsigned char* out) const;
    static ObservationRecord Unpack(const unsigned char* in);

    // Single fields of a packed record, for the store, which must leave every
    // other byte of an old record as the host wrote it, and for the import,
    // which packs each source record straight into the table.
    static std::int32_t PackedId(const unsigned char* in);
    static void SetPackedId(unsigned char* out, std::int32_t id);
    static double PackedJd(const unsigned char* in);
    static void SetPackedJd(unsigned char* out, double jd);
    // How much of a text a field takes: a terminated field keeps room for
    // its NUL; an unterminated one (code4, text32) may be filled whole.
    static constexpr std::size_t FittedLength(std::size_t width, bool terminated, std::size_t length)
    {
        const std::size_t room = terminated ? width - 1 : width;
        return length < room ? length : room;
    }
    // Copies text into a field whose bytes are all zero, cut to what fits.
    static void PutPackedText(unsigned char* out, PackedText field, std::string_view text)
    {
        const std::size_t length = FittedLength(field.width, field.terminated, text.size());
        if (length > 0)
            std::memcpy(out + field.offset, text.data(), length);
    }
};

// The last field ends where the record does.
static_assert(ObservationRecord::packedText32.offset + ObservationRecord::packedText32.width == ObservationRecord::size,
              "the fields fill the 120-byte record");

// Copies text into a fixed field, cut to what fits (FittedLength).
template <std::size_t N>
void SetField(char (&field)[N], std::string_view text, bool terminated = true)
{
    const std::size_t length = ObservationRecord::FittedLength(N, terminated, text.size());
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
