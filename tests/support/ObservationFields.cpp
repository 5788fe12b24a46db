/*
 * Converts between a record's separate fields and its packed bytes, with Pack and Unpack using the
 * same places from ObservationRecord. AddFields packs straight into the record that a file's table
 * hands out.
 */
#include "support/ObservationFields.h"

#include "store/ObservationFile.h"

#include <cstring>

namespace
{
template <std::size_t N>
void PutText(unsigned char* out, ObservationRecord::PackedText place, const char (&field)[N])
{
    // Copies the array's full width, so a full field needs no NUL, and bytes after a NUL are kept
    // too.
    std::memcpy(out + place.offset, field, N);
}

template <std::size_t N>
void GetText(char (&field)[N], const unsigned char* in, ObservationRecord::PackedText place)
{
    std::memcpy(field, in + place.offset, N);
}
} // namespace

void ObservationFields::Pack(unsigned char* out) const
{
    using Record = ObservationRecord;
    // Bytes that belong to no field become zero, so equal fields give equal records whatever the
    // buffer held before.
    std::memset(out, 0, Record::size);
    Record::SetPackedId(out, id);
    PutText(out, Record::packedStar, star);
    Record::SetPackedJd(out, jd);
    PutText(out, Record::packedMagnitude, magnitude);
    PutText(out, Record::packedBand, band);
    PutText(out, Record::packedScope, scope);
    PutText(out, Record::packedText7, text7);
    PutText(out, Record::packedText11, text11);
    PutText(out, Record::packedCode4, code4);
    PutText(out, Record::packedText32, text32);
}

ObservationFields ObservationFields::Unpack(const unsigned char* in)
{
    using Record = ObservationRecord;
    ObservationFields fields;
    fields.id = Record::PackedId(in);
    GetText(fields.star, in, Record::packedStar);
    fields.jd = Record::PackedJd(in);
    GetText(fields.magnitude, in, Record::packedMagnitude);
    GetText(fields.band, in, Record::packedBand);
    GetText(fields.scope, in, Record::packedScope);
    GetText(fields.text7, in, Record::packedText7);
    GetText(fields.text11, in, Record::packedText11);
    GetText(fields.code4, in, Record::packedCode4);
    GetText(fields.text32, in, Record::packedText32);
    return fields;
}

int AddFields(ObservationFile& file, const ObservationFields& fields)
{
    // The new record is filled in place, and nothing is packed when the table cannot grow.
    unsigned char* added = file.AppendRecord();
    if (added == nullptr)
        return -1;
    fields.Pack(added);
    return 0;
}
