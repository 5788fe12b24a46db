/*
 * Checks how one line of an observer's text file becomes a stored record, from single columns up
 * to a whole import. The magnitude and band rules are tested first on bare text. Whole lines then
 * go through Convert, which asks whether the line is the observer's, packs it and unpacks it again
 * for comparison. Dates are compared with a small table and with strtod, which follows the
 * process-wide numeric locale. The last fixture changes that locale and puts it back, so the other
 * date checks depend on its clean-up.
 */
#include "import/lines/TextObservationLayout.h"

#include "import/run/ImportRun.h"
#include "import/reader/JulianDateReader.h"
#include "store/ObservationRecord.h"
#include "support/ImportFixture.h"
#include "support/ObservationFields.h"
#include "support/SourceLine.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace
{

std::string Magnitude(std::string_view column)
{
    // The result is copied into a string before room goes out of scope, because it may point into
    // room.
    char room[columnTextRoom];
    return std::string(NormaliseMagnitudeText(column, room));
}

// The record a line of `observer` gives, packed as the import packs it and
// read back; nothing for a line that is not the observer's.
std::optional<ObservationFields> Convert(std::string_view line, const TextObservationLayout& layout,
                                         std::string_view observer, const JulianDateReader& dates)
{
    // The observer check comes first, so packing is reached only with a line that carries the
    // observer's code.
    if (!IsObservationOf(line, layout, observer))
        return std::nullopt;
    // The record starts as all zeros, so a byte that packing does not write reads back as zero and
    // not as leftover memory.
    unsigned char packed[ObservationRecord::size] = {};
    PackObservationLine(line, layout, dates, packed);
    return ObservationFields::Unpack(packed);
}

struct MagnitudeCase
{
    // Trailing blanks in expected count: a value without an uncertain mark can end in two of them.
    const char* column;
    const char* expected;
};

TEST(NormaliseMagnitudeText, GivesTheHostForm)
{
    // A number without a decimal separator gets ".0" and then " :" or two blanks, so "11" becomes
    // "11.0  ". Only the first comma turns into a point: "1,2,3" gives "1.2,3". The field holds
    // seven characters. "< 9 :" grows to "< 9.0 :", exactly seven, and keeps its blank, while "<
    // 11 :" would grow to eight and therefore loses the blank after the sign.
    const MagnitudeCase cases[] = {
        {"<9.5", "<9.5"},
        {"<9.5  ", "<9.5"},
        {"10,2", "10.2"},
        {"1,2,3", "1.2,3"},
        {"11", "11.0  "},
        {"9", "9.0  "},
        {"<11:", "<11.0 :"},
        {"< 11", "<11.0  "},
        {"<  11", "<11.0  "},
        {"11 :", "11.0 :"},
        {"      ", ".0  "},
        {"", ".0  "},
        {":", ".0 :"},
        // Fits the field with its blank, so it stays as it is.
        {"< 9 :", "< 9.0 :"},
        // Would lose its ":" to the field's bound without the blank removed.
        {"< 11 :", "<11.0 :"},
        // Tabs are ordinary characters, never blanks.
        {"\t11", "\t11.0  "},
        {"11\t:", "11\t.0 :"},
    };
    for (const MagnitudeCase& c : cases)
        EXPECT_EQ(Magnitude(c.column), c.expected) << '"' << c.column << '"';
}

TEST(NormaliseMagnitudeText, UncertainMarkAlwaysFitsTheField)
{
    for (const char* column : {"< 11 :", "> 12 :", "< 9  :", "<  9 :"})
    {
        // Going through the real field applies its length bound, so a text one character too long
        // would show up here as a missing ":".
        ObservationFields record;
        SetField(record.magnitude, Magnitude(column));
        EXPECT_EQ(FieldText(record.magnitude).back(), ':') << column;
    }
}

struct BandCase
{
    // The column is given as it stands in the line, its first character included, since that
    // character decides whether there is a band at all.
    const char* column;
    const char* band;
    const char* codes;
};

TEST(SplitBandColumn, SeparatesBandAndCodes)
{
    // A leading blank means that the next three characters are the band and the rest are codes: "
    // V  ABC" gives "V" and "ABC". Without it the whole column is codes and the band falls back to
    // "mv", as it does for a blank column. Blanks inside the codes are dropped, so "AB C" gives
    // "ABC", but tabs stay.
    const BandCase cases[] = {
        {" V  ABC", "V", "ABC"},
        {"AB C", "mv", "ABC"},
        {"       ", "mv", ""},
        {" B     ", "B", ""},
        {" V", "V", ""},
        {" Vis", "Vis", ""},
        {"", "mv", ""},
        {"ABCDEFG", "mv", "ABCDEFG"},
        {" \tV A\tB", "\tV", "A\tB"},
    };
    for (const BandCase& c : cases)
    {
        // Declared beside the two results and not inside a helper, because band and codes may
        // point into it until they are compared.
        char room[columnTextRoom];
        const auto [band, codes] = SplitBandColumn(c.column, room);
        EXPECT_EQ(band, c.band) << '"' << c.column << '"';
        EXPECT_EQ(codes, c.codes) << '"' << c.column << '"';
    }
}

class ConvertObservationLineTest : public ::testing::Test
{
protected:
    // Made without an import run, unlike the reader that CommaLocaleTest takes from its ImportRun.
    const JulianDateReader dates;
};

TEST_F(ConvertObservationLineTest, FillsEveryFieldFromItsKsoloColumn)
{
    // Each number is the zero-based column where the text starts. Bytes above 0x7F must come
    // through unchanged. A hex escape takes in every hex digit that follows it, so the letter
    // after each one here is deliberately not one of a to f.
    const std::string line = SourceLine({{13, "  R \xC8\xE9G\xFF  "},
                                         {30, "2451234.5678"},
                                         {45, "< 11 :"},
                                         {51, " V  A B"},
                                         {60, "ABC"},
                                         {66, "comp 11 \x80x"},
                                         {77, "t7 \x9A"},
                                         {85, "remark \xE1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p"}});
    const auto record = Convert(line, TextObservationLayout::ksolo, "ABC", dates);
    ASSERT_TRUE(record);
    // Only trailing blanks are cut from the star; the two leading ones belong to the stored name.
    EXPECT_EQ(FieldText(record->star), "  R \xC8\xE9G\xFF");
    EXPECT_DOUBLE_EQ(record->jd, 2451234.5678);
    EXPECT_EQ(FieldText(record->magnitude), "<11.0 :");
    EXPECT_EQ(FieldText(record->band), "V");
    EXPECT_EQ(FieldText(record->code4), "AB");
    EXPECT_EQ(FieldText(record->text11), "comp 11 \x80x");
    EXPECT_EQ(FieldText(record->text7), "t7 \x9A");
    EXPECT_EQ(FieldText(record->text32), "remark \xE1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p");
    // No column of the line supplies the scope or the id, so they must read back as empty and
    // zero.
    EXPECT_EQ(FieldText(record->scope), "");
    EXPECT_EQ(record->id, 0);
}

TEST_F(ConvertObservationLineTest, ReadsThePcobsColumns)
{
    //                        0         1         2         3         4         5         6         7
    //                        01234567890123456789012345678901234567890123456789012345678901234567890123456
    const std::string line = "        SS CYG    2450000.25  12     B  X  eleven     seven   XYZ  thirty-two";
    const auto record = Convert(line, TextObservationLayout::pcobs, "XYZ", dates);
    ASSERT_TRUE(record);
    EXPECT_EQ(FieldText(record->star), "SS CYG");
    EXPECT_DOUBLE_EQ(record->jd, 2450000.25);
    EXPECT_EQ(FieldText(record->magnitude), "12.0  ");
    // The blank in front of the B belongs to the band column; without it the B would be taken as a
    // code and the band would be "mv".
    EXPECT_EQ(FieldText(record->band), "B");
    EXPECT_EQ(FieldText(record->code4), "X");
    EXPECT_EQ(FieldText(record->text11), "eleven");
    EXPECT_EQ(FieldText(record->text7), "seven");
    EXPECT_EQ(FieldText(record->text32), "thirty-two");
}

TEST_F(ConvertObservationLineTest, SkipsLinesOfOthers)
{
    //                        0         1         2         3         4         5         6
    //                        012345678901234567890123456789012345678901234567890123456789012
    const std::string ours = "             X                1              2              ABC";
    // The unchanged line has to convert first, so that each refusal below is due to the one thing
    // changed.
    EXPECT_TRUE(Convert(ours, TextObservationLayout::ksolo, "ABC", dates));
    EXPECT_FALSE(Convert("", TextObservationLayout::ksolo, "ABC", dates));
    // The code is compared with case, so a caller has to pass it in the form the file uses.
    EXPECT_FALSE(Convert(ours, TextObservationLayout::ksolo, "abc", dates));
    EXPECT_FALSE(Convert(ours, TextObservationLayout::ksolo, "ABD", dates));
    // The code stands in columns 60 to 62, so 62 characters leave only "AB" of it; 40 characters
    // end before it starts.
    EXPECT_FALSE(Convert(ours.substr(0, 62), TextObservationLayout::ksolo, "ABC", dates));
    EXPECT_FALSE(Convert(ours.substr(0, 40), TextObservationLayout::ksolo, "ABC", dates));
    // The PCObs code stands elsewhere.
    EXPECT_FALSE(Convert(ours, TextObservationLayout::pcobs, "ABC", dates));
}

TEST_F(ConvertObservationLineTest, ShortLineGivesWhatItHolds)
{
    //                        0         1         2         3         4         5         6         7         8
    //                        01234567890123456789012345678901234567890123456789012345678901234567890123456789012345
    const std::string full = "             RR LYR           2451000.5      9.8    V  K    ABC   ABCDEFGHIJK1234567 x";
    // The cut falls inside the column that starts at 66, leaving its first four characters "ABCD".
    // The columns at 77 and 85 lie past the end and must give empty fields, not a refusal.
    const std::string line = full.substr(0, 70);
    const auto record = Convert(line, TextObservationLayout::ksolo, "ABC", dates);
    ASSERT_TRUE(record);
    EXPECT_EQ(FieldText(record->star), "RR LYR");
    EXPECT_DOUBLE_EQ(record->jd, 2451000.5);
    EXPECT_EQ(FieldText(record->magnitude), "9.8");
    EXPECT_EQ(FieldText(record->band), "V");
    EXPECT_EQ(FieldText(record->code4), "K");
    EXPECT_EQ(FieldText(record->text11), "ABCD");
    EXPECT_EQ(FieldText(record->text7), "");
    EXPECT_EQ(FieldText(record->text32), "");
}

TEST_F(ConvertObservationLineTest, BoundsEveryField)
{
    const std::string text32(32, 'r');
    //                        0         1         2         3         4         5         6         7         8
    //                        0123456789012345678901234567890123456789012345678901234567890123456789012345678901234
    const std::string head = "             ABCDEFGHIJ                            CODESXY  ABC                      ";
    // Date and magnitude columns are blank here, giving 0.0 and ".0  ". "CODESXY" fills its column
    // without a leading blank, so it is all codes and is cut to the four that fit.
    const std::string line = head + text32;
    const auto record = Convert(line, TextObservationLayout::ksolo, "ABC", dates);
    ASSERT_TRUE(record);
    EXPECT_EQ(FieldText(record->star), "ABCDEFGHIJ");
    EXPECT_EQ(record->jd, 0.0);
    EXPECT_EQ(FieldText(record->magnitude), ".0  ");
    EXPECT_EQ(FieldText(record->band), "mv");
    EXPECT_EQ(FieldText(record->code4), "CODE");
    EXPECT_EQ(FieldText(record->text32), text32);
}

TEST_F(ConvertObservationLineTest, TakesBlanksAndTabsAsTheyStand)
{
    const std::string line = SourceLine({{13, "\tX   \t   "}, {60, "ABC"}});
    const auto record = Convert(line, TextObservationLayout::ksolo, "ABC", dates);
    ASSERT_TRUE(record);
    // Cutting trailing blanks stops at the last tab, so the three blanks before that tab survive.
    EXPECT_EQ(FieldText(record->star), "\tX   \t");
}

struct DateCase
{
    const char* text;
    double expected;
};

// Used with both a plain reader and one from a run under a comma locale, so the expected values
// must not depend on the locale.
void ExpectDates(const JulianDateReader& dates)
{
    // Reading stops at the first character that cannot continue the number, so "24512x4.5" gives
    // 24512, and text without a number gives zero.
    const DateCase cases[] = {
        {"2451234.5", 2451234.5},
        {"2451234,5", 2451234.5},
        {"  2451234,25 ", 2451234.25},
        {"2451234", 2451234.0},
        {"24512x4.5", 24512.0},
        {"", 0.0},
        {"JD", 0.0},
    };
    for (const DateCase& c : cases)
        EXPECT_DOUBLE_EQ(dates.Read(c.text), c.expected) << '"' << c.text << '"';
}

TEST_F(ConvertObservationLineTest, JulianDateTakesEitherSeparator)
{
    ExpectDates(dates);
}

// The reader reads plain dates itself, for speed; every text must still give
// strtod's value to the last bit, after the comma is made a point.
TEST_F(ConvertObservationLineTest, JulianDateIsStrtodsValueOfEveryText)
{
    // Takes its text by value because it changes it. Only the first comma is replaced, so
    // "2451234,5.3" is read as 2451234.5.
    const auto strtodValue = [](std::string text) {
        const std::size_t comma = text.find(',');
        if (comma != std::string::npos)
            text[comma] = '.';
        return std::strtod(text.c_str(), nullptr);
    };
    // These go beyond plain dates: signs, exponents, hex, inf and nan, and more digits than a
    // double can hold. 9007199254740993 is 2^53 + 1, the first whole number a double cannot
    // represent. The text with a zero byte is built with its length of 11, or the string would end
    // before the 9; strtod stops at that byte, and the reader must too.
    std::vector<std::string> texts = {
        "-0",
        "+2451234.5",
        "-2451234,125",
        ".5",
        "5.",
        ",5",
        "+",
        "-",
        ".",
        " 2451234.5",
        "\t1",
        "2451234.5e1",
        "2451234.5E-2",
        "2451234e",
        "0x1p3",
        "0X10",
        "inf",
        "nan",
        "2451234.5.3",
        "2451234,5.3",
        "2451234.5,3",
        "9007199254740992",
        "9007199254740993",
        "9007199254740993.0",
        "12345678901234567890.5",
        "0.00000000000000000000001",
        "1.0000000000000000000001",
        "000000000000000000002451234.5",
        "1.7976931348623157",
        "0.1",
        "0.3",
        "2451234.1",
        std::string("2451234.5\0"
                    "9",
                    11),
        "2451234.123456789",
        "99999999999999999999",
    };
    // The fixed seed gives the same texts in every run, so a failure can be repeated.
    std::mt19937 random(20261214);
    for (int i = 0; i < 20000; ++i)
    {
        std::string text = std::to_string(2400000 + random() % 100000);
        text += i % 2 == 0 ? '.' : ',';
        // Draws zero to nine decimals; with none, the text ends in its separator, as in
        // "2451234.".
        for (unsigned decimals = random() % 10; decimals > 0; --decimals)
            text += static_cast<char>('0' + random() % 10);
        texts.push_back(text);
    }
    for (const std::string& text : texts)
    {
        const double expected = strtodValue(text);
        const double value = dates.Read(text);
        // Comparing bytes tells -0 from 0 and lets a nan match itself, neither of which == would
        // do.
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << '"' << text << "\" " << value;
    }
}

// A system whose language writes decimal commas: the probe of a run finds the
// comma and the dates still come out the same.
class CommaLocaleTest : public ImportFixture
{
protected:
    void SetUp() override
    {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        // Copied, since a later setlocale call may overwrite the returned text, and set before the
        // possible skip, because TearDown runs after a skip as well.
        previous = current != nullptr ? current : "C";
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr && std::setlocale(LC_NUMERIC, "de_DE") == nullptr)
            GTEST_SKIP() << "no German locale installed";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, previous.c_str()); }

    std::string previous;
};

TEST_F(CommaLocaleTest, RunFindsTheCommaAndDatesStayTheSame)
{
    options.format = SourceFormat::PCObs;
    ImportRun run(options, reporter, host.Installation());
    run.Run();
    EXPECT_EQ(run.julianDates().nativeDecimal(), ',');
    EXPECT_EQ(run.julianDates().foreignDecimal(), '.');
    // The separators have now changed roles: the comma is native and the point foreign, yet the
    // same table must hold.
    ExpectDates(run.julianDates());

    //                           0         1         2         3         4         5         6
    //                           01234567890123456789012345678901234567890123456789012345678901234
    Source("ABCCumulative.txt", "h1\nh2\n"
                                "        S         2451234.5                                   ABC\n"
                                "        S         2451234,5                                   ABC");
    // The two heading lines must yield no record, and the last line counts although it has no line
    // end. The two observations differ only in their separator.
    RunImport(SourceFormat::PCObs, {"ABC"});
    const auto records = StoredRecords("ABC");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_DOUBLE_EQ(records[0].jd, 2451234.5);
    EXPECT_DOUBLE_EQ(records[1].jd, 2451234.5);
}

} // namespace
