#ifndef PELGATH_OBSERVATIONRECORD_H
#define PELGATH_OBSERVATIONRECORD_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// One observation as the host program stores it: 120 bytes, little-endian,
// texts in the observer's own single-byte code page, NUL-padded.  Records
// are filled and read in place, field by field at their fixed offsets: an
// import packs each source record straight into the observation file's
// table, and an old record keeps every byte the host wrote.
struct ObservationRecord
{
    static constexpr int size = 120;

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
    static constexpr PackedText packedStar{4, 12, true};
    static constexpr PackedText packedMagnitude{28, 8, true};
    static constexpr PackedText packedBand{36, 8, true};
    static constexpr PackedText packedScope{44, 16, true};
    static constexpr PackedText packedText7{60, 8, true};
    static constexpr PackedText packedText11{68, 12, true};
    static constexpr PackedText packedCode4{84, 4, false};
    static constexpr PackedText packedText32{88, 32, false};

    // The two numbers.  Inline, with the bytes laid out one by one: the
    // compiler makes each one load or store, where a call for every record
    // of an import shows in its profile.
    static std::int32_t PackedId(const unsigned char* in)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLittleEndian(in + packedIdOffset, 4)));
    }
    static void SetPackedId(unsigned char* out, std::int32_t id)
    {
        PutLittleEndian(out + packedIdOffset, static_cast<std::uint32_t>(id), 4);
    }
    static double PackedJd(const unsigned char* in)
    {
        const std::uint64_t bits = GetLittleEndian(in + packedJdOffset, 8);
        double jd;
        std::memcpy(&jd, &bits, sizeof jd);
        return jd;
    }
    static void SetPackedJd(unsigned char* out, double jd)
    {
        std::uint64_t bits;
        static_assert(sizeof bits == sizeof jd, "the record's jd is an IEEE-754 double");
        std::memcpy(&bits, &jd, sizeof bits);
        PutLittleEndian(out + packedJdOffset, bits, 8);
    }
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

private:
    // The host wrote its records on little-endian machines; the bytes are
    // laid out one by one so the file is the same whatever the byte order
    // here.
    static void PutLittleEndian(unsigned char* out, std::uint64_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out[i] = static_cast<unsigned char>(value >> (8 * i));
    }
    static std::uint64_t GetLittleEndian(const unsigned char* in, int bytes)
    {
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
        return value;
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

#endif
