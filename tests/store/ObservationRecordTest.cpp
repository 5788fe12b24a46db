/*
 * Checks the 120-byte layout of a packed observation: where each field lies and what fills the
 * bytes between. Values go in through SetField, which cuts them to their room, and the results are
 * read at fixed offsets of the packed bytes. Unpacking and packing again has to give the same
 * bytes.
 */
#include "store/ObservationRecord.h"
#include "support/ObservationFields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
std::string Packed(const ObservationFields& record)
{
    unsigned char bytes[ObservationRecord::size];
    // Bytes that Pack left out would keep this pattern and fail the comparisons, as unused bytes
    // are expected to be zero.
    std::memset(bytes, 0xAA, sizeof bytes);
    record.Pack(bytes);
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}
} // namespace

TEST(ObservationRecord, PacksEveryFieldAtItsOffsetLittleEndian)
{
    ObservationFields record;
    record.id = 0x01020304;
    SetField(record.star, "CHI CYG");
    record.jd = 2452640.9583333335;
    SetField(record.magnitude, "<11.5:");
    SetField(record.band, "mv");
    SetField(record.scope, "20cm SCT");
    SetField(record.text7, "1234567");
    SetField(record.text11, "AAVSO chart");
    // code4 and text32 may fill their whole room with no ending zero, which is what the false
    // argument allows.
    SetField(record.code4, "ABCD", false);
    SetField(record.text32, std::string(32, 'x'), false);

    // Starts as zeros, so the gaps at 24 and 80 and the room behind each shorter text must be zero
    // too.
    std::string expected(120, '\0');
    expected.replace(0, 4, "\x04\x03\x02\x01", 4);
    expected.replace(4, 7, "CHI CYG");
    // 2452640.9583333335 is 0x4142B650 7AAAAAAB in IEEE-754.
    expected.replace(16, 8, "\xAB\xAA\xAA\x7A\x50\xB6\x42\x41", 8);
    expected.replace(28, 6, "<11.5:");
    expected.replace(36, 2, "mv");
    expected.replace(44, 8, "20cm SCT");
    expected.replace(60, 7, "1234567");
    expected.replace(68, 11, "AAVSO chart");
    expected.replace(84, 4, "ABCD");
    expected.replace(88, 32, std::string(32, 'x'));
    EXPECT_EQ(Packed(record), expected);
}

TEST(ObservationRecord, UnpackGivesBackWhatPackWrote)
{
    ObservationFields record;
    record.id = -7;
    SetField(record.star, "V1413 AQL");
    record.jd = 2415018.4583333335;
    SetField(record.scope, "n/e");
    SetField(record.code4, "ABCD", false);
    SetField(record.text32, std::string(32, 'z'), false);
    const std::string bytes = Packed(record);

    const ObservationFields back = ObservationFields::Unpack(reinterpret_cast<const unsigned char*>(bytes.data()));
    EXPECT_EQ(back.id, -7);
    EXPECT_EQ(FieldText(back.star), "V1413 AQL");
    EXPECT_EQ(back.jd, 2415018.4583333335);
    EXPECT_EQ(FieldText(back.scope), "n/e");
    EXPECT_EQ(FieldText(back.code4), "ABCD");
    EXPECT_EQ(FieldText(back.text32), std::string(32, 'z'));
    // Covers the fields not compared one by one above, the empty ones included.
    EXPECT_EQ(Packed(back), bytes);
}

TEST(ObservationRecord, RecordWithOnlyStarDateAndMagnitudeHasZeroElsewhere)
{
    ObservationFields record;
    SetField(record.star, "OMI CET");
    record.jd = 2451545.0;
    SetField(record.magnitude, "<9.0");
    SetField(record.band, "mv");
    SetField(record.scope, "n/e");
    const std::string bytes = Packed(record);
    EXPECT_EQ(bytes.substr(24, 4), std::string(4, '\0'));
    EXPECT_EQ(bytes.substr(60, 8), std::string(8, '\0'));
    EXPECT_EQ(bytes.substr(68, 12), std::string(12, '\0'));
    EXPECT_EQ(bytes.substr(80, 4), std::string(4, '\0'));
    EXPECT_EQ(bytes.substr(84, 36), std::string(36, '\0'));
}

TEST(ObservationRecord, FieldsAreCutToTheirRoom)
{
    ObservationFields record;
    // Set first, so that a scope written past its room could show up here.
    SetField(record.text7, "keep");
    SetField(record.scope, "12345678901234567890");
    // The scope has 16 bytes, so 15 characters stay and the last byte is the ending zero.
    EXPECT_EQ(std::string(record.scope, 16), std::string("123456789012345") + '\0');
    EXPECT_EQ(FieldText(record.text7), "keep");

    SetField(record.text32, std::string(31, 'y'), false);
    // 31 characters from 88 on end at 118, so 119 is the one byte left over.
    EXPECT_EQ(Packed(record)[119], '\0');

    SetField(record.text32, std::string(40, 'y'), false);
    SetField(record.code4, "ABCDEF", false);
    const std::string bytes = Packed(record);
    EXPECT_EQ(bytes.substr(84, 4), "ABCD");
    EXPECT_EQ(bytes.substr(88, 32), std::string(32, 'y'));
}
