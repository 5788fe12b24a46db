#include "store/ObservationRecord.h"

#include <cstring>

namespace
{
// The host wrote its records on little-endian machines; the bytes are laid out
// one by one so the file is the same whatever the byte order here.
void PutLittleEndian(unsigned char* out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint64_t GetLittleEndian(const unsigned char* in, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

template <std::size_t N>
void PutText(unsigned char* out, ObservationRecord::PackedText place, const char (&field)[N])
{
    std::memcpy(out + place.offset, field, N);
}

template <std::size_t N>
void GetText(char (&field)[N], const unsigned char* in, ObservationRecord::PackedText place)
{
    std::memcpy(field, in + place.offset, N);
}

std::uint64_t DoubleBits(double value)
{
    std::uint64_t bits;
    static_assert(sizeof bits == sizeof value, "the record's jd is an IEEE-754 double");
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double BitsDouble(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
} // namespace

std::int32_t ObservationRecord::PackedId(const unsigned char* in)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLittleEndian(in + packedIdOffset, 4)));
}

void ObservationRecord::SetPackedId(unsigned char* out, std::int32_t id)
{
    PutLittleEndian(out + packedIdOffset, static_cast<std::uint32_t>(id), 4);
}

double ObservationRecord::PackedJd(const unsigned char* in)
{
    return BitsDouble(GetLittleEndian(in + packedJdOffset, 8));
}

void ObservationRecord::SetPackedJd(unsigned char* out, double jd)
{
    PutLittleEndian(out + packedJdOffset, DoubleBits(jd), 8);
}

void ObservationRecord::Pack(unsigned char* out) const
{
    std::memset(out, 0, size);
    SetPackedId(out, id);
    PutText(out, packedStar, star);
    SetPackedJd(out, jd);
    PutText(out, packedMagnitude, magnitude);
    PutText(out, packedBand, band);
    PutText(out, packedScope, scope);
    PutText(out, packedText7, text7);
    PutText(out, packedText11, text11);
    PutText(out, packedCode4, code4);
    PutText(out, packedText32, text32);
}

ObservationRecord ObservationRecord::Unpack(const unsigned char* in)
{
    ObservationRecord record;
    record.id = PackedId(in);
    GetText(record.star, in, packedStar);
    record.jd = PackedJd(in);
    GetText(record.magnitude, in, packedMagnitude);
    GetText(record.band, in, packedBand);
    GetText(record.scope, in, packedScope);
    GetText(record.text7, in, packedText7);
    GetText(record.text11, in, packedText11);
    GetText(record.code4, in, packedCode4);
    GetText(record.text32, in, packedText32);
    return record;
}
