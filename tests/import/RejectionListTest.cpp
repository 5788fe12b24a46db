/*
 * Checks the tab-separated list to which an import adds the observations it rejects. The fixture's
 * star table knows 0001+01 and 0002+02, but stars.db holds only the star of the first. The
 * designation of an observation therefore decides its fate: 0001+01 is imported, 0002+02 is not
 * found in the validation table, and 9999+99 cannot be identified. The tests run imports, read the
 * list back from the program folder, and check that trouble with the list does not disturb the
 * import.
 */
#include "import/run/RejectionList.h"

#include "import/run/ImportRun.h"
#include "import/run/SourceFormat.h"
#include "store/ObservationRecord.h"
#include "support/FileBytes.h"
#include "support/ImportFixture.h"
#include "support/ValtEszFixture.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <string>
#include <vector>

using namespace ValtEszFixture;

namespace
{

// The entry has a fixed length of 37 bytes. The name replaces as many zero bytes as it is long, so
// "R AND" leaves 32 of them behind it; a name longer than 37 characters would make the entry
// longer.
std::string CatalogueEntry(const std::string& name)
{
    std::string entry(37, '\0');
    entry.replace(0, name.size(), name);
    return entry;
}

// The cells of the list's lines, each line cut at its tabs; the first cell,
// the time, is checked to be there and dropped.
std::vector<std::vector<std::string>> Rows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t end = text.find(lineEnd, start);
        EXPECT_NE(end, std::string::npos) << "every line ends in " << (lineEnd.size() == 2 ? "CR LF" : "LF");
        // Without a line end, end is npos and the count is huge; substr then stops at the end of
        // the text.
        const std::string line = text.substr(start, end - start);
        // EXPECT_NE does not leave the function, so a missing line end must still move start to
        // the end of the text, or the loop would not finish.
        start = end == std::string::npos ? text.size() : end + lineEnd.size();
        std::vector<std::string> cells;
        for (std::size_t from = 0;;)
        {
            const std::size_t tab = line.find('\t', from);
            // The last cell has no tab behind it: tab is npos, and substr takes the rest of the
            // line.
            cells.push_back(line.substr(from, tab - from));
            if (tab == std::string::npos)
                break;
            from = tab + 1;
        }
        EXPECT_FALSE(cells.front().empty()) << "the time comes first";
        // The loop above adds at least one cell, even for an empty line, so there is a first cell
        // to drop.
        cells.erase(cells.begin());
        rows.push_back(cells);
    }
    return rows;
}

class RejectionListTest : public ImportFixture
{
protected:
    RejectionListTest()
    {
        root.Write("program/stars.db", CatalogueEntry("R AND"));
        Source("C_cszot.dbf", StarTable(Star("R", "AND", "0001+01") + Star("S", "AND", "0002+02")));
    }

    std::string ListPath() const { return ProgramFile("Pelgath-rejected.txt"); }
};

TEST_F(RejectionListTest, EveryRejectedObservationIsListedWithTheFieldsOfItsMessage)
{
    Source("c_eszl.dbf", ObservationTable(Observation("51234.5678", '<', "11.2", "9999+99", "ABC")
                                          + Observation("51234.6", ' ', "12.0", "0002+02", "ABC")
                                          + Observation("51234.7", ' ', "12.1", "0001+01", "ABC")
                                          // A tab or a line end in a field would break the line.
                                          // (CR LF would be read as LF: the table is read in text mode.)
                                          + Observation("5\r12\t.8\n", ' ', "9.0", "0002+02", "DEF")
                                          + Observation("51234.9", ' ', "9.5", "0002+02", "ABC")));
    RunImport(SourceFormat::VALT_ESZ, {"ABC", "DEF"});

    ASSERT_EQ(reporter.rejected.size(), 4u);
    ASSERT_EQ(reporter.errors.size(), 0u);
    // The fields keep their padding, and the sign stands before the magnitude, as in "<11.2". In
    // DEF's date the CR, tab and LF each become one space, so the field is still ten characters
    // wide. DEF comes last, although its row stands before ABC's last one, because the observers
    // are imported one after the other.
    const std::vector<std::vector<std::string>> expected = {
        {"VALT_ESZ 1.05", "ABC", "The variable cannot be identified", "51234.5678", "<11.2", "9999+99 ", "ABC"},
        {"VALT_ESZ 1.05", "ABC", "The variable cannot be found in the validation table", "51234.6   ", " 12.0",
         "0002+02 ", "ABC"},
        {"VALT_ESZ 1.05", "ABC", "The variable cannot be found in the validation table", "51234.9   ", " 9.5 ",
         "0002+02 ", "ABC"},
        {"VALT_ESZ 1.05", "DEF", "The variable cannot be found in the validation table", "5 12 .8   ", " 9.0 ",
         "0002+02 ", "DEF"},
    };
    EXPECT_EQ(Rows(FileBytes(ListPath())), expected);
    EXPECT_EQ(StoredRecords("ABC").size(), 1u);
}

TEST_F(RejectionListTest, RunsAddToTheListAndARunWithoutRejectionsLeavesNone)
{
    Source("c_eszl.dbf", ObservationTable(Observation("51234.7", ' ', "12.1", "0001+01", "ABC")));
    RunImport(SourceFormat::VALT_ESZ, {"ABC"});
    EXPECT_TRUE(reporter.rejected.empty());
    // The file is made at the first rejection, not at the start of a run.
    EXPECT_FALSE(wxFileExists(ListPath()));

    const std::string older = "older line, never changed" + lineEnd;
    root.Write("program/Pelgath-rejected.txt", older);
    Source("c_eszl.dbf", ObservationTable(Observation("51234.7", ' ', "12.1", "9999+99", "ABC")));
    RunImport(SourceFormat::VALT_ESZ, {"ABC"});
    const std::string text = FileBytes(ListPath());
    // An assertion, because the substr below throws if the text is shorter than the older line.
    ASSERT_EQ(text.substr(0, older.size()), older);
    EXPECT_EQ(Rows(text.substr(older.size())).size(), 1u);
}

// The list stays open through the run, but each line is in the file by the
// time the user sees its box, and a line the list could not take at first is
// not held back from the next.
TEST_F(RejectionListTest, EachLineIsInTheListWhenItsBoxIsShown)
{
    struct ListReadingReporter : RecordingReporter
    {
        std::string path;
        std::vector<std::size_t> rowsShown;

        // Runs at the moment the user would see the box. Reading the file here through its own
        // handle counts only lines that have left the writer's buffer.
        void ReportRejected(const wxString& message, const wxString& caption, const TextFilePlace& list) override
        {
            RecordingReporter::ReportRejected(message, caption, list);
            // wxFileExists is false for a folder, so the first rejection counts 0 rows.
            rowsShown.push_back(wxFileExists(path) ? Rows(FileBytes(path)).size() : 0);
            // With the folder gone, the list can be made at the second rejection.
            if (rowsShown.size() == 1)
                wxRmdir(path);
        }
    } listReader;
    listReader.path = ListPath();
    root.MakeFolder("program/Pelgath-rejected.txt");
    Source("c_eszl.dbf", ObservationTable(Observation("51234.6", ' ', "12.0", "0002+02", "ABC")
                                          + Observation("51234.7", ' ', "12.1", "9999+99", "ABC")
                                          + Observation("51234.8", ' ', "12.2", "0002+02", "ABC")));
    options.format = SourceFormat::VALT_ESZ;
    options.observers.Add("ABC");
    // Started directly, because this run must report to listReader and not to the fixture's own
    // reporter.
    ImportRun(options, listReader, host.Installation()).Run();

    // The first line found a folder in the list's place, removed in its box.
    EXPECT_EQ(listReader.rowsShown, (std::vector<std::size_t>{0, 1, 2}));
    // Three observations were rejected but two are listed: the first line is not written later.
    EXPECT_EQ(Rows(FileBytes(ListPath())).size(), 2u);
}

TEST_F(RejectionListTest, AListThatCannotBeWrittenChangesNothingElse)
{
    Source("c_eszl.dbf", ObservationTable(Observation("51234.6", ' ', "12.0", "0002+02", "ABC")
                                          + Observation("51234.7", ' ', "12.1", "0001+01", "ABC")));
    // A folder in the list's place keeps the file from being opened there.
    root.MakeFolder("program/Pelgath-rejected.txt");
    RunImport(SourceFormat::VALT_ESZ, {"ABC"});

    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_EQ(reporter.rejected.size(), 1u);
    ASSERT_EQ(reporter.counts.size(), 1u);
    EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 1");
    EXPECT_EQ(StoredRecords("ABC").size(), 1u);
    EXPECT_EQ(LogLines().size(), 1u);
}

} // namespace
