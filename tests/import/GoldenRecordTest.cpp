// Source lines and records written out byte for byte, as the old programs
// wrote them, with the fields each must give.

#include "import/run/SourceFormat.h"
#include "store/ObservationRecord.h"
#include "support/ImportFixture.h"
#include "support/ObservationFields.h"
#include "support/ValtEszFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// What one stored record must hold. The brace lists in the tests fill the members by position, so
// a member added or moved here shifts the values in them. The scope has no member because
// ExpectRecords asks for the same text in each record.
struct Fields
{
    std::string star;
    double jd;
    std::string magnitude;
    std::string band;
    std::string code4;
    std::string text11;
    std::string text7;
    std::string text32;
};

// Compares by position, so the order in which the records were stored counts as well as their
// number.
void ExpectRecords(const std::vector<ObservationFields>& records, const std::vector<Fields>& expected)
{
    // ASSERT leaves only this helper when the counts differ, which keeps expected[i] below within
    // its bounds.
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        SCOPED_TRACE(i);
        const ObservationFields& record = records[i];
        const Fields& fields = expected[i];
        EXPECT_EQ(FieldText(record.star), fields.star);
        // Compared without tolerance: the number read from the source has to be the very double
        // that the literal gives.
        EXPECT_EQ(record.jd, fields.jd);
        EXPECT_EQ(FieldText(record.magnitude), fields.magnitude);
        EXPECT_EQ(FieldText(record.band), fields.band);
        EXPECT_EQ(FieldText(record.code4), fields.code4);
        EXPECT_EQ(FieldText(record.text11), fields.text11);
        EXPECT_EQ(FieldText(record.text7), fields.text7);
        EXPECT_EQ(FieldText(record.text32), fields.text32);
        // None of these tests sets a scope for ABC, so each record gets the default text.
        EXPECT_EQ(FieldText(record.scope), "n/e");
    }
}

using GoldenRecordTest = ImportFixture;

// The row of DEF must not be stored. The second row shows the conversions: a decimal comma in
// "2451981,5" is read as a point, "9:" becomes "9.0 :", and an empty band becomes "mv".
TEST_F(GoldenRecordTest, KsoloLines)
{
    //                0         1         2         3         4         5         6         7         8         9
    //                0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123
    Source("ABC.raw", "0001 01/03   R AND      20:30 2451980.0208   <11.2  V  AB   ABC   comp 110 12clouds  "
                      "faint, near the moon\r\n"
                      "0002 02/03   CH CYG     21:00 2451981,5      9:             ABC              haze\r\n"
                      "0003 02/03   SS CYG           2451981.6      12.1           DEF\r\n");
    RunImport(SourceFormat::KSOLO, {"ABC"});
    ExpectRecords(StoredRecords("ABC"),
                  {
                      {"R AND", 2451980.0208, "<11.2", "V", "AB", "comp 110 12", "clouds", "faint, near the moon"},
                      {"CH CYG", 2451981.5, "9.0 :", "mv", "", "", "haze", ""},
                  });
}

// The two header lines give no records. Neighbouring columns may touch: the time fills columns 18
// to 29, so "<11.2" follows at 30 without a blank, and the split has to go by column.
TEST_F(GoldenRecordTest, PcobsLines)
{
    //                0         1         2         3         4         5         6         7         8
    //                0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567
    Source("ABCCumulative.txt",
           "PCObs 1.4 cumulative file\r\n"
           "star      JD          mag   band   comparison star    observer\r\n"
           "000001  R AND     2451980.0208<11.2  V  AB comp 110 12clouds  ABC  faint, near the moon\r\n"
           "000002  CH CYG    2451981,5   < 9 : Z                 haze    ABC\r\n"
           "000003  SS CYG    2451981.6   12.1                            DEF\r\n");
    RunImport(SourceFormat::PCObs, {"ABC"});
    ExpectRecords(StoredRecords("ABC"),
                  {
                      {"R AND", 2451980.0208, "<11.2", "V", "AB", "comp 110 12", "clouds", "faint, near the moon"},
                      {"CH CYG", 2451981.5, "< 9.0 :", "mv", "Z", "", "haze", ""},
                  });
}

// The observation names its star only by "0001+01", which the star table turns into R AND. The
// short time 51234.5678 is stored as 2451234.5678, that is with 2400000 added.
TEST_F(GoldenRecordTest, ValtEszRecord)
{
    root.Write("program/stars.db", std::string("R AND", 5) + std::string(32, '\0'));
    //                                          0         1         2
    //                                          012345678901234567890123
    Source("C_cszot.dbf", ValtEszFixture::StarTable(" R         AND0001+01   "));
    //                                                 01234567890123456789012345
    Source("c_eszl.dbf", ValtEszFixture::ObservationTable("51234.5678<11.20001+01 ABC"));
    RunImport(SourceFormat::VALT_ESZ, {"ABC"});
    ExpectRecords(StoredRecords("ABC"), {{"R AND", 2451234.5678, "<11.2", "mv", "", "", "", ""}});
}

} // namespace
