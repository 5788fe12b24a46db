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
void PutText(unsigned char* out, const char (&field)[N])
{
    std::memcpy(out, field, N);
}

template <std::size_t N>
void GetText(char (&field)[N], const unsigned char* in)
{
    std::memcpy(field, in, N);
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
}

std::int32_t ObservationRecord::PackedId(const unsigned char* in)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLittleEndian(in, 4)));
}

double ObservationRecord::PackedJd(const unsigned char* in)
{
    return BitsDouble(GetLittleEndian(in + 16, 8));
}

void ObservationRecord::SetPackedJd(unsigned char* out, double jd)
{
    PutLittleEndian(out + 16, DoubleBits(jd), 8);
}

void ObservationRecord::Pack(unsigned char* out) const
{
    std::memset(out, 0, size);
    PutLittleEndian(out + 0, static_cast<std::uint32_t>(id), 4);
    PutText(out + 4, star);
    SetPackedJd(out, jd);
    PutText(out + 28, magnitude);
    PutText(out + 36, band);
    PutText(out + 44, scope);
    PutText(out + 60, text7);
    PutText(out + 68, text11);
    PutText(out + 84, code4);
    PutText(out + 88, text32);
}

ObservationRecord ObservationRecord::Unpack(const unsigned char* in)
{
    ObservationRecord record;
    record.id = PackedId(in);
    GetText(record.star, in + 4);
    record.jd = PackedJd(in);
    GetText(record.magnitude, in + 28);
    GetText(record.band, in + 36);
    GetText(record.scope, in + 44);
    GetText(record.text7, in + 60);
    GetText(record.text11, in + 68);
    GetText(record.code4, in + 84);
    GetText(record.text32, in + 88);
    return record;
}
