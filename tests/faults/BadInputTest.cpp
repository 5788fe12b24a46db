/*
 * Feeds the import empty, truncated, random, oversized and oddly named input in three source
 * formats and checks what the observation files hold afterwards. The tests lay out source files
 * and call the fixture's Import, which puts ABC's file back, runs the import, checks that the old
 * records survived and returns the new ones. The tests then judge those records and the messages
 * the reporter collected.
 */
#include "import/reader/ByteText.h"
#include "import/run/ObserverDiscovery.h"
#include "import/run/SourceFormat.h"
#include "store/ObservationFile.h"
#include "support/ImportFixture.h"
#include "support/ObservationFields.h"
#include "support/SourceLine.h"
#include "support/SourceSamples.h"
#include "support/ValtEszFixture.h"
#include "support/SystemReasons.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace SourceSamples;

namespace
{

// The two records carry ids 1 and 2, so the first one a run adds must get 3.
const std::string oldFile = ObsFile({1, 2});

// Every run below starts with ABC's file holding two observations; whatever
// the input, they must still be there, byte for byte, in front of whatever
// the run added, and the count reported must be what was added.
class BadInputTest : public ImportFixture
{
protected:
    BadInputTest()
    {
        root.Write("data/ABC.obs", oldFile);
        root.Write("program/stars.db", StarsDb());
    }

    // Runs the import and checks what survives; gives the records added.
    std::vector<ObservationFields> Import(SourceFormat format, const std::vector<wxString>& observers = {"ABC"})
    {
        // A fresh file and reporter for each run let one test import several times: ids start at 3
        // again and the messages are those of the latest run alone.
        root.Write("data/ABC.obs", oldFile);
        reporter = RecordingReporter();
        RunImport(format, observers);
        const std::string bytes = FileBytes(DataFile("ABC.obs"));
        EXPECT_EQ(bytes.substr(0, oldFile.size()), oldFile);
        // Behind the 8 header bytes only whole records may stand: two old and one new give 368
        // bytes, and 360 % 120 is 0.
        EXPECT_EQ((bytes.size() - 8) % ObservationRecord::size, 0u);
        std::vector<ObservationFields> added = StoredRecords("ABC");
        added.erase(added.begin(), added.begin() + 2);
        // The reported count covers all observers of the run, so it matches ABC's file only when
        // ABC was imported alone.
        if (!reporter.counts.empty() && observers == std::vector<wxString>{"ABC"})
        {
            EXPECT_EQ(reporter.counts[0].text, wxString::Format("Import was successfull. Number of imported "
                                                                "observations: %d",
                                                                static_cast<int>(added.size())));
        }
        for (std::size_t i = 0; i < added.size(); ++i)
            EXPECT_EQ(added[i].id, static_cast<int>(i) + 3);
        return added;
    }

    // Bytes of every value, the line ends and the dBase end mark among them.
    static std::string Garbage(std::size_t size, unsigned seed)
    {
        // mt19937 gives the same sequence for a seed on every platform, so a failure can be
        // repeated.
        std::mt19937 random(seed);
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random() & 0xFF);
        return bytes;
    }
};

TEST_F(BadInputTest, EmptySourceFilesImportNothing)
{
    Source("ABC0001.raw", "");
    Source("ABCCumulative.txt", "");
    Source("c_eszl.dbf", "");
    Source("C_cszot.dbf", ValtEszStarTable());
    for (const SourceFormat format : {SourceFormat::KSOLO, SourceFormat::PCObs, SourceFormat::VALT_ESZ})
    {
        SCOPED_TRACE(InfoOf(format).name);
        EXPECT_TRUE(Import(format).empty());
        EXPECT_TRUE(reporter.errors.empty());
        EXPECT_EQ(reporter.counts.size(), 1u);
    }
    // An empty observation table lists no observers.
    EXPECT_TRUE(ObserverDiscovery::Discover(SourceFormat::VALT_ESZ, sourceFolder).empty());

    // An empty star table is shorter than its header.
    Source("c_eszl.dbf", ValtEszObservationTable({"ABC"}, 1));
    // The observation table now holds a record, and the star table has no header to read: that is
    // an error, unlike the empty observation table above.
    Source("C_cszot.dbf", "");
    Import(SourceFormat::VALT_ESZ);
    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(reporter.errors[0].text, "Memory allocation error");
}

TEST_F(BadInputTest, EmptyHostFilesAreEmptyTables)
{
    Source("C_cszot.dbf", ValtEszStarTable());
    Source("c_eszl.dbf", ValtEszObservationTable({"ABC"}, 1));
    root.Write("program/stars.db", "");
    EXPECT_TRUE(Import(SourceFormat::VALT_ESZ).empty());
    ASSERT_EQ(reporter.rejected.size(), 1u);
    EXPECT_TRUE(reporter.rejected[0].text.StartsWith("The variable cannot be found in the validation table"));

    // An empty ".obs" file takes the new records behind the header.
    root.Write("data/DEF.obs", "");
    Source("DEFCumulative.txt", PcobsFile("DEF", 2));
    // Import's checks and result concern ABC's file alone, so DEF's records have to be read apart.
    Import(SourceFormat::PCObs, {"DEF"});
    EXPECT_EQ(StoredRecords("DEF").size(), 2u);
    EXPECT_EQ(FileBytes(DataFile("DEF.obs")).size(), 8u + 2 * 120);
}

TEST_F(BadInputTest, TruncatedFilesGiveTheirWholeRecords)
{
    // Without its last line end the last line still counts; cut inside its
    // observer column it is no one's.
    const std::string raw = KsoloFile("ABC", 2);
    // The last two bytes are the line end; the cut of three below also takes the end of the
    // observer column, and the code left is no longer ABC.
    Source("ABC0001.raw", raw.substr(0, raw.size() - 2));
    auto added = Import(SourceFormat::KSOLO);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(FieldText(added[1].star), "ABC-2");
    Source("ABC0001.raw", raw.substr(0, raw.size() - 3));
    EXPECT_EQ(Import(SourceFormat::KSOLO).size(), 1u);

    // Cut inside the first header line.
    Source("ABCCumulative.txt", "PCObs cum");
    EXPECT_TRUE(Import(SourceFormat::PCObs).empty());
    EXPECT_EQ(reporter.counts.size(), 1u);

    // Star table cut inside its header, and inside its only record before
    // the designation ends.
    Source("c_eszl.dbf", ValtEszObservationTable({"ABC"}, 1));
    // The header takes 162 bytes: 100 end inside it, while 162 + 20 below leave it whole and cut
    // the record.
    Source("C_cszot.dbf", ValtEszStarTable().substr(0, 100));
    Import(SourceFormat::VALT_ESZ);
    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(reporter.errors[0].text, "Memory allocation error");
    Source("C_cszot.dbf", ValtEszStarTable().substr(0, 162 + 20));
    EXPECT_TRUE(Import(SourceFormat::VALT_ESZ).empty());
    ASSERT_EQ(reporter.rejected.size(), 1u);
    // This is the rejection for a star that the source's own star table does not yield; the one
    // for a star missing from stars.db speaks of the validation table.
    EXPECT_TRUE(reporter.rejected[0].text.StartsWith("The variable cannot be identified"));

    // Observation table cut inside its header: no records, no observers.
    Source("C_cszot.dbf", ValtEszStarTable());
    // A short observation table counts as empty, where a short star table was an error.
    Source("c_eszl.dbf", ValtEszObservationTable({"ABC"}, 1).substr(0, 161));
    EXPECT_TRUE(Import(SourceFormat::VALT_ESZ).empty());
    EXPECT_TRUE(reporter.rejected.empty());
    EXPECT_TRUE(ObserverDiscovery::Discover(SourceFormat::VALT_ESZ, sourceFolder).empty());

    // "stars.db" of one whole entry and a part of a second that names the
    // star: the part is not an entry.
    Source("c_eszl.dbf", ValtEszObservationTable({"ABC"}, 1));
    // An entry takes 37 bytes. The file is 37 + 30 = 67 bytes long, so only "X CAS" is an entry,
    // and the observation's star, named in the part behind it, must not be found.
    std::string stars(37, '\0');
    stars.replace(0, 5, "X CAS");
    stars += StarsDb().substr(0, 30);
    root.Write("program/stars.db", stars);
    EXPECT_TRUE(Import(SourceFormat::VALT_ESZ).empty());
    EXPECT_EQ(reporter.rejected.size(), 1u);
}

TEST_F(BadInputTest, ObservationFileOfPartRecordsKeepsWhatTheHostReads)
{
    // The host counts records by the file length with the header bytes
    // included: 50 bytes after two records are not a record and are dropped
    // by the next save; 112 make a third record, filled up with zeros.
    struct Case
    {
        std::size_t tail;
        std::size_t records;
    };
    // With the header counted in, 8 + 240 + 50 = 298 bytes hold 120 twice, and 8 + 240 + 112 = 360
    // hold it three times.
    for (const Case c : {Case{50, 2}, Case{112, 3}})
    {
        SCOPED_TRACE(c.tail);
        const std::string tail(c.tail, '\x7F');
        root.Write("data/DEF.obs", ObsFile({1, 2}) + tail);
        Source("DEFCumulative.txt", PcobsFile("DEF", 1));
        Import(SourceFormat::PCObs, {"DEF"});
        const std::string bytes = FileBytes(DataFile("DEF.obs"));
        ASSERT_EQ(bytes.size(), 8 + (c.records + 1) * 120);
        EXPECT_EQ(bytes.substr(0, 8 + 2 * 120), ObsFile({1, 2}));
        if (c.records == 3)
        {
            EXPECT_EQ(bytes.substr(8 + 2 * 120, 120), tail + std::string(8, '\0'));
        }
        // A third record made of the tail has the id 0x7F7F7F7F, and the new one gets the next
        // number; with the tail dropped, 3 follows 2.
        EXPECT_EQ(StoredRecords("DEF").back().id, c.records == 3 ? 0x7F7F7F80 : 3);
    }
}

TEST_F(BadInputTest, BinaryGarbageAroundAnObservation)
{
    const std::string line = KsoloFile("ABC", 1);
    // The "\n" closes the last garbage line, so that the observation starts at the beginning of a
    // line with its columns in place.
    Source("ABC0001.raw", Garbage(20000, 1) + "\n" + line + Garbage(20000, 2));
    const std::string pcobs = PcobsFile("ABC", 1);
    // The garbage goes in behind the first line end at or after byte 30. A lone "\r" closes it and
    // must end a line as the "\n" does above, or the text behind it would be out of its columns.
    Source("ABCCumulative.txt", pcobs.substr(0, pcobs.find("\r\n", 30) + 2) + Garbage(20000, 3) + "\r"
                                    + pcobs.substr(pcobs.find("\r\n", 30) + 2) + Garbage(20000, 4));
    for (const SourceFormat format : {SourceFormat::KSOLO, SourceFormat::PCObs})
    {
        SCOPED_TRACE(InfoOf(format).name);
        const auto added = Import(format);
        EXPECT_TRUE(reporter.errors.empty());
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(FieldText(added[0].star), "ABC-1");
    }
    Source("c_eszl.dbf", ValtEszFixture::Header(26) + Garbage(26 * 500, 5));
    Source("C_cszot.dbf", ValtEszFixture::Header(24) + Garbage(24 * 500, 6));
    // The observers come from the garbage itself, so the import below looks for codes that its
    // records really carry. Rejected records and warnings may occur there and are not checked.
    const wxArrayString codes = ObserverDiscovery::Discover(SourceFormat::VALT_ESZ, sourceFolder);
    EXPECT_FALSE(codes.empty());
    for (const wxString& code : codes)
        EXPECT_LE(code.length(), 3u);
    Import(SourceFormat::VALT_ESZ, std::vector<wxString>(codes.begin(), codes.end()));
    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_EQ(reporter.counts.size(), 1u);
}

TEST_F(BadInputTest, LineOfSeveralMegabytes)
{
    const std::string first = KsoloFile("ABC", 1);
    // The line end is cut off and put back behind 5 << 20, or 5,242,880, bytes of 'x', so all of
    // it is one line.
    const std::string longLine = first.substr(0, first.size() - 2) + std::string(5 << 20, 'x') + "\r\n";
    Source("ABC0001.raw", longLine + KsoloFile("ABC", 2));
    const auto added = Import(SourceFormat::KSOLO);
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(FieldText(added[0].star), "ABC-1");
    EXPECT_EQ(std::string(added[0].text32, 32), std::string(32, 'x'));
    EXPECT_EQ(FieldText(added[2].star), "ABC-2");
}

TEST_F(BadInputTest, NulAndHighBytesInsideLinesStayBytes)
{
    // The lengths are given because a std::string made from the literal alone would end at the
    // first NUL.
    const std::string line = SourceLine({{8, std::string("R\0L\x8E\xFF", 5)},
                                         {18, "2451000.5"},
                                         {30, "9.8"},
                                         {36, " V"},
                                         {62, "ABC"},
                                         {67, std::string("a\0b\x80", 4)}});
    // The code with a NUL in it is not ABC, so this line is skipped and the good line behind it is
    // still read: three lines, two records.
    const std::string otherCode = SourceLine({{8, "X"}, {18, "1"}, {30, "1"}, {62, std::string("A\0C", 3)}});
    Source("ABCCumulative.txt", "h\r\nh\r\n" + line + "\r\n" + otherCode + "\r\n" + line + "\r\n");
    const auto added = Import(SourceFormat::PCObs);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(std::string(added[0].star, 5), std::string("R\0L\x8E\xFF", 5));
    EXPECT_EQ(std::string(added[0].text32, 4), std::string("a\0b\x80", 4));
    // memcmp goes on past the NUL and compares the whole field, the bytes behind the first five
    // included.
    EXPECT_EQ(std::memcmp(&added[0].star, &added[1].star, sizeof added[0].star), 0);
}

TEST_F(BadInputTest, ObserverCodesOfHighBytesOrPathCharacters)
{
    const std::string high("\x8E\x99Z", 3);
    Source("C_cszot.dbf", ValtEszStarTable());
    // The codes holding a '/' or a '\' bring a warning each and no file. The other two make files,
    // ".." padded with a blank to three bytes; two observers with two observations each give the
    // count of 4.
    Source("c_eszl.dbf", ValtEszObservationTable({"A/B", "..\\", high, ".."}, 2));
    const wxArrayString codes = ObserverDiscovery::Discover(SourceFormat::VALT_ESZ, sourceFolder);
    ASSERT_EQ(codes.size(), 4u);
    Import(SourceFormat::VALT_ESZ, std::vector<wxString>(codes.begin(), codes.end()));

    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_TRUE(reporter.rejected.empty());
    ASSERT_EQ(reporter.warnings.size(), 2u);
    EXPECT_NE(reporter.warnings[0].text.find("'A/B'"), wxString::npos);
    EXPECT_NE(reporter.warnings[1].text.find("'..\\'"), wxString::npos);
    ASSERT_EQ(reporter.counts.size(), 1u);
    EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 4");
    // Both files lie in the data folder.  The code's bytes become the name
    // the file system gives their characters, the same at every import.
    wxArrayString files;
    // A name that begins with a dot is hidden on Unix, so ".. .obs" would be missed there without
    // wxDIR_HIDDEN.
    wxDir::GetAllFiles(dataFolder, &files, "*.obs", wxDIR_FILES | wxDIR_HIDDEN);
    files.Sort();
    // ABC.obs is there because Import writes it before the run, though ABC is not among these
    // observers. Sorting puts '.' before 'A' and the high bytes last.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_TRUE(wxFileName(files[0]).SameAs(HostFile(dataFolder, ".. .obs"))) << files[0];
    EXPECT_TRUE(wxFileName(files[1]).SameAs(HostFile(dataFolder, "ABC.obs"))) << files[1];
    EXPECT_TRUE(wxFileName(files[2]).SameAs(HostFile(dataFolder, FromBytes(high) + ".obs"))) << files[2];
    EXPECT_EQ(wxFileName::GetSize(files[0]), 8u + 2 * 120);
    EXPECT_EQ(wxFileName::GetSize(files[2]), 8u + 2 * 120);
    EXPECT_FALSE(wxFileExists(root.path() + "/A"));
    EXPECT_FALSE(wxDirExists(dataFolder + "/A"));
}

TEST_F(BadInputTest, SourceFolderGivenAsAFileOrWithATrailingSeparator)
{
    Source("ABCCumulative.txt", PcobsFile("ABC", 1));
    Source("ABC0001.raw", KsoloFile("ABC", 1));
    Source("C_cszot.dbf", ValtEszStarTable());
    Source("c_eszl.dbf", ValtEszObservationTable({"ABC"}, 1));

    const wxString folder = sourceFolder;
    options.sourceFolder = folder + "/ABC0001.raw";
    const struct
    {
        SourceFormat format;
        const char* message;
    } asFile[] = {
        {SourceFormat::PCObs, "PCOBS  database file '%s/ABC0001.raw/ABCCumulative.txt' cannot be opened."},
        {SourceFormat::VALT_ESZ, "VALT_ESZ database file 'c_cszot.dbf' cannot be opened."},
    };
    for (const auto& c : asFile)
    {
        // Discovery just gives an empty list; it is the import that reports the failure.
        EXPECT_TRUE(ObserverDiscovery::Discover(c.format, options.sourceFolder).empty());
        EXPECT_TRUE(Import(c.format).empty());
        ASSERT_EQ(reporter.errors.size(), 1u);
        EXPECT_EQ(reporter.errors[0].text,
                  SystemReasons::WithReason(wxString::Format(c.message, folder), SystemReasons::notAFolder));
    }
    // KSOLO lists the folder's files: a file has none.
    EXPECT_TRUE(Import(SourceFormat::KSOLO).empty());
    // at() throws when no count was reported, which fails the test instead of reading outside the
    // vector.
    EXPECT_EQ(reporter.counts.at(0).text, "Import was successfull. Number of imported observations: 0");

    options.sourceFolder = folder + "/";
    for (const SourceFormat format : {SourceFormat::PCObs, SourceFormat::KSOLO, SourceFormat::VALT_ESZ})
    {
        SCOPED_TRACE(InfoOf(format).name);
        EXPECT_EQ(ObserverDiscovery::Discover(format, options.sourceFolder).size(), 1u);
        EXPECT_EQ(Import(format).size(), 1u);
        EXPECT_TRUE(reporter.errors.empty());
        EXPECT_TRUE(reporter.rejected.empty());
        root.Write("data/ABC.obs", oldFile);
    }
}

} // namespace
