#include "import/valtesz/StarIdentification.h"

#include "catalogue/StarCatalogue.h"
#include "import/run/ImportRun.h"
#include "import/reader/ByteText.h"
#include "import/valtesz/ValtEszObservation.h"
#include "import/valtesz/ValtEszStarTable.h"
#include "store/ObservationRecord.h"
#include "support/ImportFixture.h"
#include "support/ValtEszFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace ValtEszFixture;

namespace
{

// The record is given a bare pointer, so the bytes stay in a named string until the name is
// composed. The designation is filler; no expected name contains it.
std::string Composed(const std::string& name, const std::string& constellation)
{
    const std::string bytes = Star(name, constellation, "0000+00");
    return StarIdentification::ComposeStarName(ValtEszStarRecord{bytes.data()});
}

// A catalogue record is 37 bytes, the name first and NULs behind it: "R AND" is followed by 32 of
// them. A name longer than 37 bytes would lengthen the record and shift those after it.
std::string CatalogueEntry(const std::string& name)
{
    std::string entry(37, '\0');
    entry.replace(0, name.size(), name);
    return entry;
}

} // namespace

TEST(StarIdentification, ComposesTheHostFormOfTheName)
{
    struct Case
    {
        std::string name;
        std::string constellation;
        std::string hostName;
    };
    const Case cases[] = {
        {"R", "AND", "R AND"},        // up to 4 characters: a blank and the constellation
        {"ALFA", "HER", "ALPHA HER"}, // composed, then aliased
        {"V1234", "CYG", "V1234CYG"}, // exactly 5: the constellation, no blank
        {"V12345", "CYG", "V12345"},  // 6 or more: nothing appended
        {"ABCDEFGH", "CYG", "ABCDEFGH"},
        {"mira", "cet", "OMI CET"}, // upper-cased before the aliases
        {"MARK509", "AQL", "MARK 509"},
        {"NOVA 93", "AQL", "NOVA AQL"}, // cut at the inner blank; no alias applies
        {"KHI", "CYG", "CHI CYG"},
        {"", "AND", " AND"},
        {"\x8E"
         "x",
         "cyg",
         "\x8E"
         "X CYG"}, // old code page bytes pass through
        // A NUL ends a text as it did for VALT_ESZ: this is the only way a
        // 5-character name reaches the alias AS338.
        {"AS338", std::string(3, '\0'), "V1413 AQL"},
    };
    // Composing and aliasing are separate steps, and each case goes through both: ALFA and HER
    // first give "ALFA HER", which HostName then turns into "ALPHA HER".
    for (const Case& c : cases)
        EXPECT_EQ(StarIdentification::HostName(Composed(c.name, c.constellation)), c.hostName) << c.name;
}

TEST(StarIdentification, EachAliasReplacesItsNameOnce)
{
    const std::pair<const char*, const char*> aliases[] = {
        {"NOVA VUL `", "QV VUL"},    {"ALFA HER", "ALPHA HER"},    {"TAU-4 SER", "TAU4 SER"},
        {"MIRA CET", "OMI CET"},     {"NOVA 93 AQL", "V1419 AQL"}, {"NOVA 95 AQL", "V1425 AQL"},
        {"NOVA 95 CAS", "V723 CAS"}, {"MARK509", "MARK 509"},      {"MARK421", "MARK 421"},
        {"NSV389", "NSV 389"},       {"AS338", "V1413 AQL"},       {"KHI CYG", "CHI CYG"},
    };
    for (const auto& [valtEsz, host] : aliases)
    {
        EXPECT_EQ(StarIdentification::HostName(valtEsz), host);
        // A host name is not an alias itself, so a second pass changes nothing: MARK509 gives
        // "MARK 509", and that stays.
        EXPECT_EQ(StarIdentification::HostName(host), host);
    }
    // An alias has to match to the last character: a trailing blank, or an apostrophe for the
    // backquote, leaves the name as it was.
    EXPECT_EQ(StarIdentification::HostName("ALFA HER "), "ALFA HER ");
    EXPECT_EQ(StarIdentification::HostName("NOVA VUL '"), "NOVA VUL '");
}

TEST(StarIdentification, FindsTheFirstRecordOfADesignation)
{
    std::string data =
        Star("FIRST", "AND", "0001+01") + Star("OTHER", "AND", "0002+02") + Star("SECOND", "AND", "0001+01");
    // Designations compare as C strings: equal up to a NUL in either.
    std::string nul = Star("NUL", "CYG", "");
    // The designation is the 8 bytes from offset 14. The explicit length keeps the literal from
    // ending at its NUL.
    nul.replace(14, 8, std::string("SS\0xxxxx", 8));
    data += nul;
    // The last record is cut short, but its designation was read whole.
    data += Star("CUT", "CAS", "0003+03").substr(0, 22);
    const ValtEszStarTable table(data);

    struct Case
    {
        std::string harvard;
        std::string name; // empty: not found
    };
    // Each designation supplies 8 bytes. "0001+01\0" becomes a string of 7 characters whose
    // terminator is the eighth byte, so a NUL stands where the table has a blank, and nothing is
    // found.
    const Case cases[] = {
        {"0001+01 ", "FIRST"}, {"0002+02 ", "OTHER"}, {std::string("SS\0yyyyy", 8), "NUL"},
        {"SS      ", ""},      {"0003+03 ", "CUT"},   {"0001+01\0", ""},
        {"        ", ""},
    };
    for (const Case& c : cases)
    {
        ValtEszStarRecord record{};
        const bool found = table.FindByDesignation(c.harvard.data(), record);
        EXPECT_EQ(found, !c.name.empty()) << c.harvard;
        if (found)
        {
            EXPECT_EQ(record.name().substr(0, c.name.size()), c.name);
        }
    }

    // A designation that was not read whole is not in the table.
    const ValtEszStarTable cut(Star("CUT", "CAS", "0003+03").substr(0, 21));
    ValtEszStarRecord record{};
    // 21 bytes still hold the visible 0003+03, at offsets 14 to 20, but not the blank at 21 that
    // completes the field. The 22 bytes kept above were just enough.
    EXPECT_FALSE(cut.FindByDesignation("0003+03 ", record));
    EXPECT_FALSE(ValtEszStarTable().FindByDesignation("0003+03 ", record));
}

class StarIdentificationWithCatalogue : public ImportFixture
{
protected:
    void LoadCatalogue(const std::string& names)
    {
        root.Write("program/stars.db", names);
        ASSERT_EQ(host.Catalogue().Load(), 0);
    }

    // A VALT_ESZ run takes the rejections, as in an import.
    RecordSink& Run()
    {
        options.format = SourceFormat::VALT_ESZ;
        if (!run)
            run.emplace(options, reporter, host.Installation());
        return *run;
    }

    std::optional<ImportRun> run;
};

TEST_F(StarIdentificationWithCatalogue, AcceptsNamesTheCatalogueKnows)
{
    LoadCatalogue(CatalogueEntry("R AND") + CatalogueEntry("ALPHA HER"));
    const ValtEszStarTable table(Star("R", "AND", "0001+01") + Star("ALFA", "HER", "1234+56"));
    const StarIdentification identification(table, host.Catalogue(), Run());
    char star[StarIdentification::nameSize];
    const std::string first = Observation("51234.5678", '<', "11.2", "0001+01", "ABC");
    EXPECT_TRUE(identification.Identify(ValtEszObservation{first.data()}, star));
    EXPECT_EQ(FieldText(star), "R AND");
    const std::string second = Observation("51234.5678", ' ', "9.5", "1234+56", "ABC");
    EXPECT_TRUE(identification.Identify(ValtEszObservation{second.data()}, star));
    EXPECT_EQ(FieldText(star), "ALPHA HER");
    EXPECT_TRUE(reporter.rejected.empty());
}

TEST_F(StarIdentificationWithCatalogue, RejectionsShowTheSourceRecord)
{
    LoadCatalogue(CatalogueEntry("R AND"));
    const ValtEszStarTable table(Star("S", "AND", "0002+02"));
    const StarIdentification identification(table, host.Catalogue(), Run());
    char star[StarIdentification::nameSize] = "untouched";

    const std::string unknown = Observation(" 51234.567", '<', "11.2", "0001+01", "ABC");
    EXPECT_FALSE(identification.Identify(ValtEszObservation{unknown.data()}, star));
    const std::string uncatalogued = Observation("51235.1", ' ', "9.5", "0002+02", "X\xE9Z");
    EXPECT_FALSE(identification.Identify(ValtEszObservation{uncatalogued.data()}, star));

    EXPECT_EQ(FieldText(star), "untouched");
    ASSERT_EQ(reporter.rejected.size(), 2u);
    EXPECT_EQ(reporter.rejected[0].text,
              "The variable cannot be identified\n\nOriginal record was:\n\nJD:  51234.567\nmag = <11.2\n"
              "Harvard: 0001+01 \ninitials: ABC\n[star: ?]");
    EXPECT_EQ(reporter.rejected[1].text,
              FromBytes("The variable cannot be found in the validation table\n\nOriginal record was::\n\n"
                        "JD: 51235.1   \nmag =  9.5 \nHarvard: 0002+02 \ninitials: X\xE9Z\n[star: ?]"));
    for (const RecordingReporter::Message& message : reporter.rejected)
        EXPECT_EQ(message.caption, "Import VALT_ESZ data");
}

// Each designation's outcome is remembered after its first observation; over
// thousands of stars, seen again in another order, every observation must
// still get its own star, and every repeat of a failure its own message.
TEST_F(StarIdentificationWithCatalogue, RepeatedDesignationsKeepTheirOwnOutcome)
{
    const int stars = 3000;
    std::string table;
    std::string catalogue;
    for (int i = 0; i < stars; ++i)
    {
        const std::string number = std::to_string(i);
        table += Star("V" + number, "CYG", "H" + number);
        if (i % 7 != 0)
            catalogue += CatalogueEntry("V" + number + (number.size() < 4 ? " CYG" : "CYG"));
    }
    LoadCatalogue(catalogue);
    const ValtEszStarTable starTable(table);
    const StarIdentification identification(starTable, host.Catalogue(), Run());

    std::size_t expectedRejections = 0;
    for (int round = 0; round < 2; ++round)
    {
        for (int k = 0; k < stars; ++k)
        {
            const int i = round == 0 ? k : (k * 1237) % stars;
            const std::string number = std::to_string(i);
            const std::string observation = Observation("51234.5", ' ', "9.5", "H" + number, "ABC");
            char star[StarIdentification::nameSize];
            const bool identified = identification.Identify(ValtEszObservation{observation.data()}, star);
            ASSERT_EQ(identified, i % 7 != 0) << i;
            if (identified)
                EXPECT_EQ(FieldText(star), "V" + number + (number.size() < 4 ? " CYG" : "CYG"));
            else
                ++expectedRejections;
        }
        char star[StarIdentification::nameSize];
        const std::string unknown = Observation("51234.5", ' ', "9.5", "NONE", "ABC");
        EXPECT_FALSE(identification.Identify(ValtEszObservation{unknown.data()}, star));
        ++expectedRejections;
        ASSERT_EQ(reporter.rejected.size(), expectedRejections);
        EXPECT_NE(reporter.rejected.back().text.find("cannot be identified"), wxString::npos);
    }
}

namespace
{
// The identification's rule observation by observation, without any index:
// the star table walked from its first record, designations compared as
// VALT_ESZ compares them (8 characters, ending at a NUL in either), and the
// catalogue asked with FindByName.
std::string IdentifiedByWalking(const std::string& table, const std::string& harvard, const StarCatalogue& catalogue)
{
    for (std::size_t offset = 0; offset + 14 + 8 <= table.size(); offset += ValtEszStarRecord::size)
    {
        if (std::strncmp(table.data() + offset + 14, harvard.data(), 8) != 0)
            continue;
        StarCatalogueEntry entry{};
        SetField(entry.name, StarIdentification::HostName(
                                 StarIdentification::ComposeStarName(ValtEszStarRecord{table.data() + offset})));
        return catalogue.FindByName(entry) == 0 ? std::string(entry.name) : "uncatalogued";
    }
    return "unidentified";
}
} // namespace

// The outcomes are worked out once for the whole star table, not for each
// observation: every observation must come out as its own walk of the table
// would have it, with repeated designations (the first record wins), one
// that ends early at a NUL, aliases, names the catalogue lacks, designations
// the table lacks, and a last record cut short after its designation.
TEST_F(StarIdentificationWithCatalogue, OutcomesAreThoseOfEachObservationsOwnLookup)
{
    const std::string designations[] = {"0001+01", "0002+02", "1234+56", "0001+0", std::string("0001\0+01", 8),
                                        "",        "9999-99", "0003+03"};
    std::string table;
    std::string catalogue = CatalogueEntry("ALPHA HER") + CatalogueEntry("OMI CET");
    for (int i = 0; i < 40; ++i)
    {
        const std::string name = i % 5 == 0 ? "ALFA" : i % 5 == 1 ? "mira" : "V" + std::to_string(i);
        const std::string constellation = i % 5 == 1 ? "cet" : "HER";
        std::string star = Star(name, constellation, "");
        star.replace(14, 8, (designations[(i * 5) % 6] + std::string(8, ' ')).substr(0, 8));
        table += star;
        if (i % 3 != 0)
            catalogue += CatalogueEntry(StarIdentification::HostName(
                StarIdentification::ComposeStarName(ValtEszStarRecord{star.data()})));
    }
    table += Star("CUT", "CAS", "0003+03").substr(0, 22);
    catalogue += CatalogueEntry("CUT CAS");
    LoadCatalogue(catalogue);
    const ValtEszStarTable starTable(table);
    const StarIdentification identification(starTable, host.Catalogue(), Run());

    for (const std::string& designation : designations)
    {
        const std::string observation = Observation("51234.5", ' ', "9.5", designation, "ABC");
        const std::string harvard = observation.substr(15, 8);
        char star[StarIdentification::nameSize];
        const std::size_t rejectedBefore = reporter.rejected.size();
        const bool identified = identification.Identify(ValtEszObservation{observation.data()}, star);
        const std::string expected = IdentifiedByWalking(table, harvard, host.Catalogue());
        if (identified)
            EXPECT_EQ(FieldText(star), expected) << designation;
        else
        {
            ASSERT_EQ(reporter.rejected.size(), rejectedBefore + 1) << designation;
            EXPECT_NE(reporter.rejected.back().text.find(expected == "unidentified" ? "cannot be identified"
                                                                                    : "validation table"),
                      wxString::npos)
                << designation;
        }
        EXPECT_EQ(identified, expected != "unidentified" && expected != "uncatalogued") << designation;
    }
}
