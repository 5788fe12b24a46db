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
