// The program converts the columns of a source line by ways of its own, for
// speed; every conversion must still give exactly what its plain rules give
// (ReferenceConversions).  The magnitude and band columns are tried whole,
// over every class of byte their rules tell apart; the Julian Date in every
// shape its column can hold, under each runtime the reader can meet.
// conversion_equality (tests/equality) goes on with random texts by the
// hundred million.
#include "import/reader/JulianDateReader.h"
#include "import/run/SourceFormat.h"
#include "import/lines/TextObservationLayout.h"
#include "store/ObservationRecord.h"
#include "support/ImportFixture.h"
#include "support/ObservationFields.h"
#include "support/ReferenceConversions.h"
#include "support/SourceSamples.h"
#include "support/ValtEszFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace
{
using ReferenceConversions::Hex;
using ReferenceConversions::Visible;

// A reported mismatch in a loop of thousands: the first few are enough.
constexpr int shownMismatches = 10;

// Every text of length 0 to maxLength over the alphabet, each given to
// check; how many there were.
template <class Check>
long ForEveryText(std::string_view alphabet, std::size_t maxLength, Check check)
{
    long count = 0;
    for (std::size_t length = 0; length <= maxLength; ++length)
    {
        std::vector<std::size_t> letters(length, 0);
        std::string text(length, alphabet[0]);
        for (;;)
        {
            check(text);
            ++count;
            // The next text, as an odometer turns.
            std::size_t position = 0;
            while (position < length && ++letters[position] == alphabet.size())
            {
                letters[position] = 0;
                text[position] = alphabet[0];
                ++position;
            }
            if (position == length)
                break;
            text[position] = alphabet[letters[position]];
        }
    }
    return count;
}

long TextsUpTo(std::size_t alphabetSize, std::size_t maxLength)
{
    long count = 0;
    long ofLength = 1;
    for (std::size_t length = 0; length <= maxLength; ++length, ofLength *= static_cast<long>(alphabetSize))
        count += ofLength;
    return count;
}

TEST(ConversionEquality, MagnitudeOfEveryColumn)
{
    // A blank, both separators, the uncertainty mark, and one of each kind
    // of byte the rules copy as it stands.
    const std::string_view classes(" ,.:1<\t\0\x80", 9);
    const std::size_t width = TextObservationLayout::ksolo.magnitude.width;
    ASSERT_EQ(TextObservationLayout::pcobs.magnitude.width, width);
    int mismatches = 0;
    const long compared = ForEveryText(classes, width, [&](const std::string& column) {
        char room[columnTextRoom];
        const std::string_view fast = NormaliseMagnitudeText(column, room);
        const std::string reference = ReferenceConversions::Magnitude(column);
        if (fast != reference && ++mismatches <= shownMismatches)
            ADD_FAILURE() << '"' << Visible(column) << "\" gives \"" << Visible(fast) << "\" instead of \""
                          << Visible(reference) << '"';
    });
    EXPECT_EQ(compared, TextsUpTo(classes.size(), width));
    EXPECT_EQ(mismatches, 0);
}

TEST(ConversionEquality, BandAndCodesOfEveryColumn)
{
    const std::string_view classes(" V\t\0\xFF", 5);
    const std::size_t width = TextObservationLayout::ksolo.bandAndCodes.width;
    ASSERT_EQ(TextObservationLayout::pcobs.bandAndCodes.width, width);
    int mismatches = 0;
    const long compared = ForEveryText(classes, width, [&](const std::string& column) {
        char room[columnTextRoom];
        const auto [band, codes] = SplitBandColumn(column, room);
        const ReferenceConversions::BandAndCodes reference = ReferenceConversions::BandColumn(column);
        if ((band != reference.band || codes != reference.codes) && ++mismatches <= shownMismatches)
            ADD_FAILURE() << '"' << Visible(column) << "\" gives \"" << Visible(band) << "\" and \"" << Visible(codes)
                          << "\" instead of \"" << Visible(reference.band) << "\" and \"" << Visible(reference.codes)
                          << '"';
    });
    EXPECT_EQ(compared, TextsUpTo(classes.size(), width));
    EXPECT_EQ(mismatches, 0);
}

std::string Digits(std::size_t count, std::mt19937& random)
{
    // All nines and all zeros sit at the edges of the reader's own
    // arithmetic; the others round as random digits do.
    const unsigned kind = random() % 4;
    std::string digits;
    for (std::size_t i = 0; i < count; ++i)
        digits += kind == 0 ? '9' : kind == 1 ? '0' : static_cast<char>('0' + random() % 10);
    return digits;
}

// Sign, whole digits, separator and decimals in every combination that
// fits the width.
std::vector<std::string> PlainNumbers(std::size_t width, std::mt19937& random)
{
    std::vector<std::string> numbers;
    for (const char* sign : {"", "+", "-"})
        for (const char* separator : {"", ".", ","})
            for (std::size_t whole = 0; whole <= width; ++whole)
                for (std::size_t decimals = 0; whole + decimals <= width; ++decimals)
                {
                    const std::string number = sign + Digits(whole, random) + separator + Digits(decimals, random);
                    if (number.size() <= width)
                        numbers.push_back(number);
                }
    return numbers;
}

// The plain numbers, with what may stand before them, an exponent, and what
// may follow: every text of the lot that fits the column.
void AddComposedNumbers(std::vector<std::string>& texts, std::size_t width, std::mt19937& random)
{
    const std::string leads[] = {"", " ", "   ", "\t", "\n "};
    const std::string exponents[] = {"", "e", "E", "e5", "E-3", "e+22", "e-400", "e999", "e+", "E-"};
    const std::string trailers[] = {
        "",
        " ",
        ",",
        ".",
        "x",
        std::string("\0"
                    "7",
                    2),
        "a",
        "-",
        "5 ",
    };
    for (const std::string& number : PlainNumbers(width, random))
        for (const std::string& lead : leads)
            for (const std::string& exponent : exponents)
                for (const std::string& trailer : trailers)
                {
                    const std::string text = lead + number + exponent + trailer;
                    if (text.size() <= width)
                        texts.push_back(text);
                }
}

// One and two bytes of a real date replaced by every class of byte, at every
// position, and every prefix of it: separators, signs, blanks, exponents,
// hexadecimal, NULs in any place.
void AddReplacements(std::vector<std::string>& texts, const std::string& date)
{
    const std::string_view bytes("0123456789., +-eExXpianf\t\n\0\xFF(", 30);
    for (std::size_t length = 0; length <= date.size(); ++length)
        texts.push_back(date.substr(0, length));
    for (std::size_t first = 0; first < date.size(); ++first)
        for (const char a : bytes)
        {
            std::string once = date;
            once[first] = a;
            texts.push_back(once);
            for (std::size_t second = first + 1; second < date.size(); ++second)
                for (const char b : bytes)
                {
                    std::string twice = once;
                    twice[second] = b;
                    texts.push_back(twice);
                }
        }
}

// More digits than a double holds, or than 64 bits hold, with the separator
// at every place: longer than any column, but still texts the reader takes.
void AddLongNumbers(std::vector<std::string>& texts, std::mt19937& random)
{
    std::vector<std::string> mantissas = {
        "9007199254740991",     "9007199254740992",     "9007199254740993",
        "9999999999999999999",  "18446744073709551615", "18446744073709551616",
        "10000000000000000000", "99999999999999999999", "0000000000000000002451234",
    };
    for (std::size_t length = 13; length <= 24; ++length)
        mantissas.push_back(Digits(length, random));
    for (const std::string& mantissa : mantissas)
    {
        texts.push_back(mantissa);
        texts.push_back("-" + mantissa);
        for (std::size_t at = 0; at <= mantissa.size(); ++at)
            for (const char separator : {'.', ','})
                texts.push_back(mantissa.substr(0, at) + separator + mantissa.substr(at));
    }
}

void AddSpellings(std::vector<std::string>& texts, std::size_t width)
{
    const char* const spellings[] = {
        "inf",        "INF",
        "-inf",       "+Infinity",
        "infinity",   "infinit",
        "nan",        "NaN",
        "-nan",       "nan(123)",
        "nan(0x7)",   "nan(",
        "0x",         "0x1",
        "0x1p3",      "0X1.8P1",
        "0x1,8p1",    "-0x10",
        "0x.8",       "0xp1",
        "0x1p",       "0x1p-1074",
        "0x1p99999",  "1e308",
        "1e309",      "-1e309",
        "4.9e-324",   "2e-324",
        "1e-400",     "2,5e-310",
        "-0",         "+0",
        "-0.0",       "-,0",
        "-.0",        ".",
        ",",          "-",
        "+",          "e5",
        ".e5",        "0e",
        "1.",         ".5",
        ",5",         "--1",
        "+-1",        "1.2.3",
        "1,2,3",      "1.2,3",
        "1,2.3",      "2451234.5678e",
        " 2451234,5", "\t-2451234.5",
    };
    for (const char* spelling : spellings)
        texts.push_back(spelling);
    texts.push_back(std::string(width, ' '));
    texts.push_back(std::string(width, '\0'));
}

// Every shape of a Julian Date column of `width` bytes; the real date fills
// the width.
std::vector<std::string> DateTexts(std::size_t width, const std::string& date)
{
    std::mt19937 random(static_cast<unsigned>(width));
    std::vector<std::string> texts;
    AddComposedNumbers(texts, width, random);
    AddReplacements(texts, date);
    std::string comma = date;
    comma[comma.find('.')] = ',';
    AddReplacements(texts, comma);
    AddLongNumbers(texts, random);
    AddSpellings(texts, width);
    return texts;
}

const std::vector<std::string>& KsoloPcobsDates()
{
    static const std::vector<std::string> texts =
        DateTexts(TextObservationLayout::ksolo.julianDate.width, "2451234.5678");
    return texts;
}

// VALT_ESZ writes the Julian Date less 2400000 in 10 bytes.
const std::vector<std::string>& ValtEszDates()
{
    static const std::vector<std::string> texts = DateTexts(10, "51234.5678");
    return texts;
}

// How many texts the reader reads otherwise than strtod does after the
// separator's exchange; the first few are reported.
int DateMismatches(const std::vector<std::string>& texts, const JulianDateReader& dates)
{
    int mismatches = 0;
    for (const std::string& text : texts)
    {
        const double fast = dates.Read(text);
        const double reference = ReferenceConversions::JulianDate(text, dates);
        if (!ReferenceConversions::SameBits(fast, reference) && ++mismatches <= shownMismatches)
            ADD_FAILURE() << '"' << Visible(text) << "\" gives " << Hex(fast) << " instead of " << Hex(reference);
    }
    return mismatches;
}

// LC_NUMERIC, as long as the object lives.
class NumericLocale
{
public:
    NumericLocale()
        : previous(std::setlocale(LC_NUMERIC, nullptr))
    {
    }
    ~NumericLocale() { std::setlocale(LC_NUMERIC, previous.c_str()); }

    bool Set(const char* name) { return std::setlocale(LC_NUMERIC, name) != nullptr; }
    // The locale ctest names (which must then be there), else one of the
    // spellings of German that the system may have.
    bool SetDecimalComma()
    {
        if (const char* named = std::getenv("PELGATH_COMMA_LOCALE"))
        {
            const bool set = Set(named);
            EXPECT_TRUE(set) << "no locale " << named;
            return set;
        }
        return Set("de_DE.UTF-8") || Set("de_DE.utf8") || Set("de_DE");
    }

private:
    const std::string previous;
};

// The runtimes a reader meets: strtod taking the point (the C locale), the
// comma (German), and a reader made for a runtime that takes neither.
enum class Runtime
{
    point,
    comma,
    neither,
};

std::string RuntimeName(Runtime runtime)
{
    return runtime == Runtime::point ? "Point" : runtime == Runtime::comma ? "Comma" : "Neither";
}

void PrintTo(Runtime runtime, std::ostream* out)
{
    *out << RuntimeName(runtime);
}

class RuntimeTest : public ::testing::TestWithParam<Runtime>
{
protected:
    void SetUp() override
    {
        if (GetParam() == Runtime::comma)
        {
            if (!locale.SetDecimalComma())
                GTEST_SKIP() << "no German locale on this machine";
            dates.emplace();
            ASSERT_EQ(dates->nativeDecimal(), ',');
            return;
        }
        ASSERT_TRUE(locale.Set("C"));
        if (GetParam() == Runtime::point)
            dates.emplace();
        else
            dates.emplace('\0');
        ASSERT_EQ(dates->nativeDecimal(), GetParam() == Runtime::point ? '.' : ',');
    }

    NumericLocale locale;
    std::optional<JulianDateReader> dates;
};

TEST_P(RuntimeTest, JulianDateOfEveryShapeOfTheKsoloAndPcobsColumn)
{
    EXPECT_EQ(DateMismatches(KsoloPcobsDates(), *dates), 0);
}

TEST_P(RuntimeTest, JulianDateOfEveryShapeOfTheValtEszColumn)
{
    EXPECT_EQ(DateMismatches(ValtEszDates(), *dates), 0);
}

// `text` at the column, blank-padded to its width or cut to it.
void Place(std::string& line, TextObservationLayout::Column column, std::string text)
{
    text.resize(column.width, ' ');
    line.replace(column.first, column.width, text);
}

std::string RandomText(std::size_t maxLength, std::string_view alphabet, std::mt19937& random)
{
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text)
        c = alphabet[random() % alphabet.size()];
    return text;
}

// A line of the layout whose columns hold shapes their conversions tell
// apart, with any bytes between them, ending anywhere about half the time.
std::string RandomLine(const TextObservationLayout& layout, std::mt19937& random)
{
    const std::string_view anyBytes("A z9.,: \t\0\xE9\xFF", 12);
    const std::string_view texts("Ab \t\0\xE9", 6);
    std::string line(layout.text32.first + layout.text32.width + 4, ' ');
    for (char& c : line)
        c = anyBytes[random() % anyBytes.size()];
    const std::vector<std::string>& dates = KsoloPcobsDates();
    Place(line, layout.star, RandomText(layout.star.width, texts, random));
    Place(line, layout.julianDate, dates[random() % dates.size()]);
    Place(line, layout.magnitude, RandomText(layout.magnitude.width, std::string_view(" ,.:1<\t\0\x80", 9), random));
    Place(line, layout.bandAndCodes, RandomText(layout.bandAndCodes.width, std::string_view(" V\t\0\xFF", 5), random));
    Place(line, layout.text11, RandomText(layout.text11.width, texts, random));
    Place(line, layout.text7, RandomText(layout.text7.width, texts, random));
    Place(line, layout.text32, RandomText(layout.text32.width, texts, random));
    if (random() % 2 == 0)
        line.resize(random() % line.size());
    return line;
}

TEST_P(RuntimeTest, EveryFieldOfRandomLines)
{
    std::mt19937 random(20260114);
    int mismatches = 0;
    for (const TextObservationLayout* layout : {&TextObservationLayout::ksolo, &TextObservationLayout::pcobs})
        for (int i = 0; i < 20000; ++i)
        {
            const std::string line = RandomLine(*layout, random);
            unsigned char packed[ObservationRecord::size] = {};
            PackObservationLine(line, *layout, *dates, packed);
            const std::string difference =
                ReferenceConversions::FirstDifference(packed, ReferenceConversions::PackLine(line, *layout, *dates));
            if (!difference.empty() && ++mismatches <= shownMismatches)
                ADD_FAILURE() << '"' << Visible(line) << "\": " << difference;
        }
    EXPECT_EQ(mismatches, 0);
}

// Whole KSOLO imports, since the reader packs the lines it hands out in place
// (after each line, its buffer's next bytes) and converts each magnitude and
// band spelling once for the whole run: two files of random lines with every
// line end, long enough that lines lie across the reader's buffers, each
// stored record compared with the references.
class LineFileEqualityTest : public ImportFixture
{
protected:
    // A file of random lines, most of them the observer ABC's, with every
    // line end.
    static std::string RandomFile(std::mt19937& random);
    // The file's lines of the observer ABC, its lines ended at CR LF, LF or
    // CR (a date of every shape holds line ends of its own).
    static std::vector<std::string> ObservationsIn(const std::string& file);
};

std::string LineFileEqualityTest::RandomFile(std::mt19937& random)
{
    const TextObservationLayout& layout = TextObservationLayout::ksolo;
    const char* const lineEnds[] = {"\r\n", "\n", "\r"};
    std::string file;
    for (int i = 0; i < 3000; ++i)
    {
        std::string line = RandomLine(layout, random);
        if (line.size() >= layout.observer.first + layout.observer.width)
            line.replace(layout.observer.first, layout.observer.width, random() % 8 == 0 ? "DEF" : "ABC");
        file += line + lineEnds[random() % 3];
    }
    return file;
}

std::vector<std::string> LineFileEqualityTest::ObservationsIn(const std::string& file)
{
    const TextObservationLayout::Column observer = TextObservationLayout::ksolo.observer;
    std::vector<std::string> observations;
    std::string line;
    for (std::size_t i = 0; i <= file.size(); ++i)
    {
        if (i < file.size() && file[i] != '\r' && file[i] != '\n')
        {
            line += file[i];
            continue;
        }
        if (i < file.size() && file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n')
            ++i;
        if (line.size() >= observer.first + observer.width && line.compare(observer.first, observer.width, "ABC") == 0)
            observations.push_back(line);
        line.clear();
    }
    return observations;
}

TEST_F(LineFileEqualityTest, EveryRecordOfTwoFiles)
{
    std::mt19937 random(20270102);
    std::vector<std::string> observations;
    for (const char* name : {"ABC1.raw", "ABC2.raw"})
    {
        const std::string file = RandomFile(random);
        Source(name, file);
        const std::vector<std::string> ofFile = ObservationsIn(file);
        observations.insert(observations.end(), ofFile.begin(), ofFile.end());
    }
    RunImport(SourceFormat::KSOLO, {"ABC"});

    const JulianDateReader dates;
    std::ifstream stored(DataFile("ABC.obs"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
    const std::size_t header = 8;
    ASSERT_EQ(bytes.size(), header + observations.size() * ObservationRecord::size);
    int mismatches = 0;
    for (std::size_t i = 0; i < observations.size(); ++i)
    {
        ReferenceConversions::Record record;
        std::memcpy(record.data(), bytes.data() + header + i * ObservationRecord::size, record.size());
        const ObservationFields fields = ObservationFields::Unpack(record.data());
        EXPECT_EQ(fields.id, static_cast<int>(i) + 1);
        EXPECT_EQ(FieldText(fields.scope), "n/e");
        // The run's own fields, id and scope, are the references' zeros.
        std::fill_n(record.begin(), 4, 0);
        std::fill_n(record.begin() + ObservationRecord::packedScope.offset, ObservationRecord::packedScope.width, 0);
        const std::string difference = ReferenceConversions::FirstDifference(
            record.data(), ReferenceConversions::PackLine(observations[i], TextObservationLayout::ksolo, dates));
        if (!difference.empty() && ++mismatches <= shownMismatches)
            ADD_FAILURE() << '"' << Visible(observations[i]) << "\": " << difference;
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Runtimes, RuntimeTest, ::testing::Values(Runtime::point, Runtime::comma, Runtime::neither),
                         [](const ::testing::TestParamInfo<Runtime>& info) { return RuntimeName(info.param); });

// VALT_ESZ's magnitude texts: every 4 bytes over the classes strtod tells
// apart (a text the table holds shorter is blank-padded), and the spellings
// of infinities and of numbers that "%4.1f" writes long.
std::vector<std::string> ValtEszMagnitudes()
{
    std::vector<std::string> texts;
    ForEveryText(std::string_view("09.,- ex\0", 9), 4, [&](const std::string& text) {
        if (text.size() == 4)
            texts.push_back(text);
    });
    for (const char* spelling : {"inf", "-inf", "nan", "-nan", "INF", "1e99", "9e99", "-9e9", "0x1", "0x8p"})
        texts.push_back(spelling);
    return texts;
}

// Whole VALT_ESZ imports, since the reader formats a magnitude once for all
// records that spell it alike: a table of every shape of date and of every
// flag with every magnitude, each record compared with the references.
class ValtEszEqualityTest : public ImportFixture
{
protected:
    void ImportEveryShape();
};

void ValtEszEqualityTest::ImportEveryShape()
{
    const std::vector<std::string>& dates = ValtEszDates();
    const std::vector<std::string> magnitudes = ValtEszMagnitudes();
    const std::string_view flags(" <\0", 3);
    const std::size_t count = std::max(dates.size(), magnitudes.size() * flags.size());
    std::vector<std::string> sources;
    std::string table;
    for (std::size_t i = 0; i < count; ++i)
    {
        sources.push_back(ValtEszFixture::Observation(dates[i % dates.size()], flags[i % flags.size()],
                                                      magnitudes[i / flags.size() % magnitudes.size()], "0001+38",
                                                      "ABC"));
        table += sources.back();
    }
    root.Write("program/stars.db", SourceSamples::StarsDb());
    Source("C_cszot.dbf", SourceSamples::ValtEszStarTable());
    Source("c_eszl.dbf", ValtEszFixture::ObservationTable(table));
    RunImport(SourceFormat::VALT_ESZ, {"ABC"});

    // Made under the run's locale, so it exchanges the run's separators.
    const JulianDateReader runtime;
    const std::vector<ObservationFields> records = StoredRecords("ABC");
    ASSERT_EQ(records.size(), count);
    int mismatches = 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::string& source = sources[i];
        const double jd = ReferenceConversions::JulianDate(source.substr(0, 10), runtime) + 2400000.0;
        std::string magnitude = ReferenceConversions::ValtEszMagnitude(source[10], source.substr(11, 4));
        magnitude.resize(sizeof records[i].magnitude, '\0');
        const std::string_view stored(records[i].magnitude, sizeof records[i].magnitude);
        if ((!ReferenceConversions::SameBits(records[i].jd, jd) || stored != magnitude)
            && ++mismatches <= shownMismatches)
            ADD_FAILURE() << '"' << Visible(source) << "\" gives " << Hex(records[i].jd) << " \"" << Visible(stored)
                          << "\" instead of " << Hex(jd) << " \"" << Visible(magnitude) << '"';
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(ValtEszEqualityTest, EveryShapeUnderThePoint)
{
    NumericLocale locale;
    ASSERT_TRUE(locale.Set("C"));
    ImportEveryShape();
}

TEST_F(ValtEszEqualityTest, EveryShapeUnderTheComma)
{
    NumericLocale locale;
    if (!locale.SetDecimalComma())
        GTEST_SKIP() << "no German locale on this machine";
    ImportEveryShape();
}

} // namespace
