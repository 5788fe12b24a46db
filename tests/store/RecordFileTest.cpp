/*
 * Checks that RecordFile, a table of fixed-size records held in memory, reads and replaces its
 * file without losing records. The usual path is SetPath, Load, Append and Save, with WriteAhead
 * putting part of a long table on disk early. Until Save succeeds the old file must stay as it
 * was, whether the table is discarded, the write fails or another program has changed the file.
 * Most tests compare the file's bytes and the folder's names, so that a temporary file left behind
 * shows too. The last tests cover searching by key and running out of memory.
 */
#include "store/RecordFile.h"

#include "support/FileBytes.h"
#include "support/FixtureFolder.h"
#include "support/RecordFileTestAccess.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace
{
// The length is given because the header's eighth byte is a NUL, at which a plain C string would
// end.
const std::string header("/OBS:V2\0", 8);

// One byte repeated through the record, so that a shift or a mix of two records shows in a
// comparison.
std::string Record(char fill, int size = 120)
{
    return std::string(static_cast<size_t>(size), fill);
}

// Record returns null for an index past the end, which is given here as an empty string; tests use
// that to check that a record is not there.
std::string RecordAt(const RecordFile& table, int index)
{
    const unsigned char* record = table.Record(index);
    return record ? std::string(reinterpret_cast<const char*>(record), table.recordSize()) : std::string();
}

class RecordFileTest : public ::testing::Test
{
protected:
    // Declared before the table so that it is destroyed after it: the table's destructor saves a
    // modified table, and the folder must still exist then.
    FixtureFolder folder;
    // Records of 120 bytes with a key of 4 bytes, compared as binary.
    RecordFile table{120, 4, true};
    wxLogNull quiet;

    void LoadFile(const std::string& name, const std::string& bytes)
    {
        // The path has to be set first, as Load reads from it.
        table.SetPath(folder.Write(name, bytes));
        // A failing ASSERT leaves just this helper; the test that called it goes on.
        ASSERT_EQ(table.Load(), 0);
    }
};

struct LoadCase
{
    const char* what;
    std::string bytes;
    int count;
    int version;
    std::vector<std::string> records;
};
} // namespace

TEST_F(RecordFileTest, LoadCountsWholeRecordsIncludingTheHeaderBytes)
{
    const std::string a = Record('a'), b = Record('b'), c = Record('c');
    // Differs from the header in its last byte alone, so these 8 bytes are data and begin a first
    // record of 8 + 112 bytes.
    const std::string notHeader = std::string("/OBS:V2X") + Record('d', 112);
    // The count is the whole file's size, header included, divided by 120. With 50 trailing bytes
    // that is 298 / 120 = 2. With 112 it is 360 / 120 = 3, though just 352 bytes follow the
    // header, so the third record ends in eight zeros.
    const LoadCase cases[] = {
        {"header and three records", header + a + b + c, 3, 2, {a, b, c}},
        {"three records without header", a + b + c, 3, 1, {a, b, c}},
        {"50 trailing bytes", header + a + b + Record('t', 50), 2, 2, {a, b}},
        {"112 trailing bytes",
         header + a + b + Record('t', 112),
         3,
         2,
         {a, b, Record('t', 112) + std::string(8, '\0')}},
        {"eighth byte not zero", notHeader + b + c, 3, 1, {notHeader, b, c}},
        {"shorter than the header", "/OBS:", 0, 1, {}},
        {"only the header", header, 0, 2, {}},
        {"empty", "", 0, 1, {}},
    };
    for (const LoadCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The default is set to 2 so that it shows if it is used for a file that exists: without a
        // header such a file is version 1, even when it is empty.
        table.SetDefaultVersion(2);
        LoadFile("table.obs", c.bytes);
        EXPECT_EQ(table.count(), c.count);
        EXPECT_EQ(table.version(), c.version);
        EXPECT_FALSE(RecordFileTestAccess::Modified(table));
        for (int i = 0; i < static_cast<int>(c.records.size()); ++i)
            EXPECT_EQ(RecordAt(table, i), c.records[i]) << "record " << i;
    }
}

TEST_F(RecordFileTest, MissingFileIsAnEmptyTableOfTheDefaultVersion)
{
    LoadFile("old.obs", header + Record('a'));
    // Left unsaved on purpose: loading from another path must drop this record and write it to
    // neither file.
    RecordFileTestAccess::Append(table, Record('b').data());
    table.SetPath(folder.File("missing.obs"));
    table.SetDefaultVersion(2);
    EXPECT_EQ(table.Load(), 0);
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(RecordAt(table, 0), "");
    // With no file to tell the version, the default decides it.
    EXPECT_EQ(table.version(), 2);
    EXPECT_FALSE(RecordFileTestAccess::Modified(table));
    // Nothing of the table loaded before comes along into the new file.
    RecordFileTestAccess::Append(table, Record('n').data());
    ASSERT_EQ(table.Save(), 0);
    EXPECT_EQ(folder.Read("missing.obs"), header + Record('n'));
    EXPECT_EQ(folder.Read("old.obs"), header + Record('a'));
}

// Only "no such file" makes a new file: a path the system cannot look at
// may hold a file, and an empty table saved over it would wipe it.
TEST_F(RecordFileTest, PathThatCannotBeLookedAtIsAFailedLoad)
{
    if (!TestPlatform::SymbolicLinks())
        GTEST_SKIP() << "no symbolic links to loop";
    // Two links that lead to each other: the name exists, but following it ends in an error other
    // than "no such file".
    ASSERT_TRUE(TestPlatform::MakeSymbolicLink(folder.File("loop-b.obs"), folder.File("loop-a.obs")));
    ASSERT_TRUE(TestPlatform::MakeSymbolicLink(folder.File("loop-a.obs"), folder.File("loop-b.obs")));
    folder.Write("blocker", "a file, not a folder");
    // In the second path a plain file stands where a folder is needed, so the lookup fails in
    // another way.
    for (const std::string& path : {folder.File("loop-a.obs"), folder.File("blocker/table.obs")})
    {
        SCOPED_TRACE(path);
        table.SetPath(path);
        EXPECT_EQ(table.Load(), -1);
        EXPECT_TRUE(table.error().IsSet());
        EXPECT_EQ(table.count(), 0);
    }
    EXPECT_EQ(folder.Read("blocker"), "a file, not a folder");
}

TEST_F(RecordFileTest, AppendAndSaveKeepTheVersionAndTheOldRecords)
{
    // A table keeps the version it was loaded with: appending to a file without a header must not
    // add one.
    const std::string a = Record('a'), b = Record('b'), c = Record('c'), n = Record('n');
    struct
    {
        const char* what;
        std::string before;
        std::string after;
    } cases[] = {
        {"version 2", header + a + b + c, header + a + b + c + n},
        {"version 1", a + b + c, a + b + c + n},
        {"trailing bytes dropped", header + a + b + Record('t', 50), header + a + b + n},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        LoadFile("table.obs", c.before);
        ASSERT_EQ(RecordFileTestAccess::Append(table, n.data()), 0);
        EXPECT_TRUE(RecordFileTestAccess::Modified(table));
        ASSERT_EQ(table.Save(), 0);
        // A save leaves the table marked as modified, so a second save writes it again.
        EXPECT_TRUE(RecordFileTestAccess::Modified(table));
        EXPECT_EQ(folder.Read("table.obs"), c.after);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.obs"});
    }
}

// More than one piece of WriteAhead, with records that differ from their
// neighbours, so a record written twice or left out shows.
std::string AppendWritingAhead(RecordFile& table, int records)
{
    std::string appended;
    for (int i = 0; i < records; ++i)
    {
        // Called before every record, as a long import would. Most calls find less than a whole
        // piece waiting.
        table.WriteAhead();
        std::string record = Record(static_cast<char>('a' + i % 26));
        // The index in the first four bytes makes each record unique; the letters alone repeat
        // after 26.
        std::memcpy(record.data(), &i, sizeof i);
        EXPECT_EQ(RecordFileTestAccess::Append(table, record.data()), 0);
        appended += record;
    }
    // The bytes the file must have gained after a save, for the caller to compare.
    return appended;
}

// 20000 records are 2,400,000 bytes, more than one piece of 2,097,152, so that part of the table
// is on disk before the save and part is not.
const int recordsOfSeveralPieces = 20000;

TEST_F(RecordFileTest, TableWrittenAheadIsSavedAsAWholeTableIs)
{
    struct
    {
        const char* what;
        std::string before;
    } cases[] = {{"version 2", header + Record('o')}, {"version 1", Record('o')}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        LoadFile("table.obs", c.before);
        const std::string appended = AppendWritingAhead(table, recordsOfSeveralPieces);
        // The piece written ahead lies outside the old file, which must not change before the
        // save.
        EXPECT_EQ(folder.Read("table.obs"), c.before);
        ASSERT_EQ(table.Save(), 0);
        EXPECT_EQ(folder.Read("table.obs"), c.before + appended);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.obs"});
    }
}

// Several pieces written ahead one after another, each from where the last
// one ended (a piece is 2 MiB: here more than four of them).
TEST_F(RecordFileTest, PiecesWrittenAheadFollowOneAnother)
{
    const std::string old = header + Record('o');
    LoadFile("table.obs", old);
    // 80000 records are 9,600,000 bytes, about 4.6 pieces.
    const std::string appended = AppendWritingAhead(table, 80000);
    ASSERT_EQ(table.Save(), 0);
    EXPECT_EQ(folder.Read("table.obs"), old + appended);
}

TEST_F(RecordFileTest, TableWrittenAheadAndDiscardedLeavesTheOldFile)
{
    const std::string old = header + Record('o');
    LoadFile("table.obs", old);
    AppendWritingAhead(table, recordsOfSeveralPieces);
    // Has to remove what was written ahead as well, or a temporary file would stay in the folder.
    table.Discard();
    EXPECT_EQ(folder.Read("table.obs"), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.obs"});
}

TEST_F(RecordFileTest, TableWrittenAheadGoesWhereThePathNowLeads)
{
    const std::string old = header + Record('o');
    LoadFile("table.obs", old);
    const std::string appended = AppendWritingAhead(table, recordsOfSeveralPieces);
    // The path changes after a piece has been written for the old one. The save must give the new
    // path the whole table and leave no part of it beside the old file.
    table.SetPath(folder.File("moved.obs"));
    ASSERT_EQ(table.Save(), 0);
    EXPECT_EQ(folder.Read("table.obs"), old);
    EXPECT_EQ(folder.Read("moved.obs"), old + appended);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"moved.obs", "table.obs"}));
}

TEST_F(RecordFileTest, RecordTakenBackIsNeitherKeptNorWritten)
{
    const std::string old = Record('o');
    LoadFile("table.obs", old);
    RecordFileTestAccess::Append(table, Record('t').data());
    table.TakeBackLast();
    EXPECT_EQ(table.count(), 1);
    // With its one append taken back, the table is again what the file holds, so it no longer
    // counts as modified.
    EXPECT_FALSE(RecordFileTestAccess::Modified(table));
    ASSERT_EQ(table.Save(), 0);
    EXPECT_EQ(folder.Read("table.obs"), old);

    // Taken back after it was written ahead of the save, and after a kept one.
    std::string appended = AppendWritingAhead(table, recordsOfSeveralPieces);
    table.WriteAhead();
    table.TakeBackLast();
    // The expected bytes lose the same last record of 120 bytes.
    appended.resize(appended.size() - 120);
    RecordFileTestAccess::Append(table, Record('k').data());
    RecordFileTestAccess::Append(table, Record('t').data());
    table.TakeBackLast();
    // The records appended earlier remain, so taking back the last one must not clear the mark
    // here.
    EXPECT_TRUE(RecordFileTestAccess::Modified(table));
    ASSERT_EQ(table.Save(), 0);
    EXPECT_EQ(folder.Read("table.obs"), old + appended + Record('k'));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.obs"});
}

TEST_F(RecordFileTest, NewFileOfVersionTwoBeginsWithTheHeader)
{
    table.SetPath(folder.File("new.obs"));
    table.SetDefaultVersion(2);
    ASSERT_EQ(table.Load(), 0);
    RecordFileTestAccess::Append(table, Record('n').data());
    ASSERT_EQ(table.Save(), 0);
    EXPECT_EQ(folder.Read("new.obs"), header + Record('n'));
}

// A loaded table holds just the records it read: appends make room for
// themselves, more than once here, and move none of the records before.
TEST_F(RecordFileTest, AppendsAfterWhatLoadGaveKeepEveryRecord)
{
    std::vector<std::string> records;
    std::string five;
    for (char c = 'a'; c < 'f'; ++c)
    {
        records.push_back(Record(c));
        five += records.back();
    }
    LoadFile("five.obs", five);
    std::string appended;
    for (int i = 0; i < 40; ++i)
    {
        records.push_back(Record(static_cast<char>('A' + i)));
        ASSERT_EQ(RecordFileTestAccess::Append(table, records.back().data()), 0);
        appended += records.back();
    }
    ASSERT_EQ(table.count(), 45);
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(RecordAt(table, i), records[i]) << "record " << i;
    // The index equal to the count is already past the end.
    EXPECT_EQ(RecordAt(table, 45), "");
    ASSERT_EQ(table.Save(), 0);
    EXPECT_EQ(folder.Read("five.obs"), five + appended);

    // A table never loaded takes appends too.
    RecordFile fresh(120, 4, true);
    ASSERT_EQ(RecordFileTestAccess::Append(fresh, Record('x').data()), 0);
    EXPECT_EQ(fresh.count(), 1);
    EXPECT_EQ(RecordAt(fresh, 0), Record('x'));
}

TEST_F(RecordFileTest, SaveWritesOnlyAModifiedTableWithAPath)
{
    LoadFile("table.obs", Record('a'));
    // Written behind the table's back: had the unmodified table been saved all the same, this text
    // would be gone.
    folder.Write("table.obs", "changed meanwhile");
    EXPECT_EQ(table.Save(), 0);
    EXPECT_EQ(folder.Read("table.obs"), "changed meanwhile");

    RecordFile pathless(120, 4, true);
    RecordFileTestAccess::Append(pathless, Record('a').data());
    // Without a path there is nowhere to write, which counts as success and not as an error.
    EXPECT_EQ(pathless.Save(), 0);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.obs"});
}

TEST_F(RecordFileTest, CloseSavesAndEmptiesDiscardOnlyEmpties)
{
    LoadFile("table.obs", Record('a'));
    RecordFileTestAccess::Append(table, Record('b').data());
    EXPECT_EQ(table.Close(), 0);
    EXPECT_EQ(folder.Read("table.obs"), Record('a') + Record('b'));
    EXPECT_EQ(table.count(), 0);
    EXPECT_FALSE(RecordFileTestAccess::Modified(table));

    // Close empties the table but keeps its path, so it can be loaded again at once.
    ASSERT_EQ(table.Load(), 0);
    RecordFileTestAccess::Append(table, Record('c').data());
    table.Discard();
    EXPECT_EQ(table.count(), 0);
    EXPECT_FALSE(RecordFileTestAccess::Modified(table));
    // A close saves, but after the discard nothing is left to save, so the record c must not reach
    // the file.
    table.Close();
    EXPECT_EQ(folder.Read("table.obs"), Record('a') + Record('b'));
}

// The memory of a closed table is used again for the next one; nothing of the
// old table may show through in the new one or in its file.
TEST_F(RecordFileTest, NextTableHoldsOnlyItsOwnRecords)
{
    LoadFile("large.obs", header + Record('a') + Record('b') + Record('c'));
    RecordFileTestAccess::Append(table, Record('d').data());
    table.Close();

    LoadFile("small.obs", header + Record('e'));
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ(RecordAt(table, 0), Record('e'));
    // Four records were in memory before. The old second one must not be reachable through the new
    // count of one.
    EXPECT_EQ(table.Record(1), nullptr);
    RecordFileTestAccess::Append(table, Record('f').data());
    table.Discard();

    table.SetPath(folder.File("new.obs"));
    ASSERT_EQ(table.Load(), 0);
    EXPECT_EQ(table.count(), 0);
    RecordFileTestAccess::Append(table, Record('g').data());
    EXPECT_EQ(table.Save(), 0);
    // No header here: the files before were of version 2, but a missing file takes the table's own
    // default, which was not changed.
    EXPECT_EQ(folder.Read("new.obs"), Record('g'));
    EXPECT_EQ(folder.Read("small.obs"), header + Record('e'));
}

TEST_F(RecordFileTest, DestructionSavesAModifiedTable)
{
    {
        RecordFile owner(120, 4, true);
        owner.SetPath(folder.File("kept.obs"));
        RecordFileTestAccess::Append(owner, Record('k').data());
    }
    EXPECT_EQ(folder.Read("kept.obs"), Record('k'));
}

TEST_F(RecordFileTest, FolderAtThePathCannotBeLoadedAndIsLeftAlone)
{
    folder.MakeFolder("table.obs");
    table.SetPath(folder.File("table.obs"));
    EXPECT_EQ(table.Load(), -1);
    EXPECT_EQ(table.count(), 0);
    EXPECT_FALSE(RecordFileTestAccess::Modified(table));
    // After the failed load the table is empty and unmodified, so closing it tries no save and
    // reports success.
    EXPECT_EQ(table.Close(), 0);
    EXPECT_TRUE(wxDirExists(folder.File("table.obs")));
}

TEST_F(RecordFileTest, TableTooLargeToHoldIsAFailedLoad)
{
    if (!TestPlatform::HugeSparseFiles())
        GTEST_SKIP() << "Wine refuses a file of that size";
    // Made empty and then stretched to 2,147,483,648 * 120 bytes. The cast comes before the
    // addition because INT_MAX + 1 would overflow as an int.
    const std::string path = folder.Write("huge.obs", "");
    // Sparse: more whole records than an int can count, without the disk space.
    std::filesystem::resize_file(std::filesystem::u8path(path), (static_cast<std::uintmax_t>(INT_MAX) + 1) * 120);
    table.SetPath(path);
    EXPECT_EQ(table.Load(), -1);
    EXPECT_EQ(table.count(), 0);
    EXPECT_FALSE(RecordFileTestAccess::Modified(table));
}

TEST_F(RecordFileTest, FailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    const std::string old = header + Record('o');
    folder.Write("blocker", "a file, not a folder");
    struct
    {
        const char* what;
        std::string path;
    } cases[] = {
        {"folder does not exist", folder.File("absent/table.obs")},
        {"folder is a file", folder.File("blocker/table.obs")},
        {"target is a folder", folder.File("target")},
    };
    folder.MakeFolder("target");
    // A folder with something in it, so that putting a file in its place would lose data.
    folder.Write("target/inside", old);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        RecordFile failing(120, 4, true);
        failing.SetPath(c.path);
        // Set directly, since no Load runs here to apply a default version.
        failing.SetVersion(2);
        RecordFileTestAccess::Append(failing, Record('n').data());
        EXPECT_EQ(failing.Save(), -1);
        // The record is still unsaved, so the mark must stay for a later attempt.
        EXPECT_TRUE(RecordFileTestAccess::Modified(failing));
        // Without this the destructor would try the same save once more.
        failing.Discard();
    }
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"blocker", "target"}));
    EXPECT_EQ(folder.Read("blocker"), "a file, not a folder");
    EXPECT_EQ(folder.Read("target/inside"), old);
}

// Another program's write between the load and the save: the file is left as
// that program left it, whatever it did, and no temporary file stays behind.
TEST_F(RecordFileTest, FileChangedSinceTheLoadIsNotReplaced)
{
    namespace fs = std::filesystem;
    const std::string old = header + Record('o');
    const std::string other = header + Record('x');
    struct
    {
        const char* what;
        bool existed;
        // Called between the load and the save, with the path and the other program's bytes. The
        // lambdas below capture nothing, which is what lets them convert to a plain function
        // pointer.
        void (*change)(const fs::path& path, const std::string& bytes);
        std::string after;
    } cases[] = {
        {"records added", true,
         [](const fs::path& path, const std::string& bytes) {
             std::FILE* file = std::fopen(path.string().c_str(), "ab");
             // Skips the 8 bytes of the header and adds the one record behind them.
             std::fwrite(bytes.data() + 8, 1, 120, file);
             std::fclose(file);
         },
         old + Record('x')},
        {"rewritten in place, same size", true,
         [](const fs::path& path, const std::string& bytes) {
             // The size stays the same here, so the change has to be seen by the time. It is set 3
             // seconds later because a quick rewrite could fall within one step of the file
             // system's clock.
             const auto written = fs::last_write_time(path);
             std::FILE* file = std::fopen(path.string().c_str(), "r+b");
             std::fwrite(bytes.data(), 1, bytes.size(), file);
             std::fclose(file);
             fs::last_write_time(path, written + std::chrono::seconds(3));
         },
         other},
        {"replaced by a file of the same size and time", true,
         [](const fs::path& path, const std::string& bytes) {
             // Size and time both match the old file in this case. What differs is that another
             // file now stands at the path, so comparing those two values would not be enough.
             const fs::path replacement = path.string() + ".new";
             std::FILE* file = std::fopen(replacement.string().c_str(), "wb");
             std::fwrite(bytes.data(), 1, bytes.size(), file);
             std::fclose(file);
             fs::last_write_time(replacement, fs::last_write_time(path));
             fs::rename(replacement, path);
         },
         other},
        {"made where there was none", false,
         [](const fs::path& path, const std::string& bytes) {
             std::FILE* file = std::fopen(path.string().c_str(), "wb");
             std::fwrite(bytes.data(), 1, bytes.size(), file);
             std::fclose(file);
         },
         other},
        {"removed", true, [](const fs::path& path, const std::string&) { fs::remove(path); }, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        FixtureFolder changing;
        RecordFile loaded(120, 4, true);
        // Where no file existed, the load gives an empty table, and the file that appears later
        // counts as a change too.
        loaded.SetPath(c.existed ? changing.Write("table.obs", old) : changing.File("table.obs"));
        ASSERT_EQ(loaded.Load(), 0);
        RecordFileTestAccess::Append(loaded, Record('n').data());
        c.change(fs::path(changing.File("table.obs")), other);
        EXPECT_EQ(loaded.Save(), -1);
        // Tells this refusal from other failed saves, which also return -1.
        EXPECT_TRUE(loaded.changedSinceLoad());
        // For the removed file this is empty: the save must not bring back what another program
        // deleted.
        EXPECT_EQ(changing.Read("table.obs"), c.after);
        EXPECT_EQ(changing.Names(), c.after.empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{"table.obs"});
        // Keeps the destructor from saving once more.
        loaded.Discard();
    }
}

// A file that only this table has written since its load is its own.
TEST_F(RecordFileTest, TableSavedTwiceReplacesItsOwnSave)
{
    LoadFile("table.obs", header + Record('o'));
    RecordFileTestAccess::Append(table, Record('a').data());
    ASSERT_EQ(table.Save(), 0);
    RecordFileTestAccess::Append(table, Record('b').data());
    // The first save put a new file at the path. The table has to take that file's state as the
    // one it knows, or this save would be refused as a change by another program.
    ASSERT_EQ(table.Save(), 0);
    EXPECT_FALSE(table.changedSinceLoad());
    EXPECT_EQ(folder.Read("table.obs"), header + Record('o') + Record('a') + Record('b'));
}

// What the user gave the old file stays with the new one, as its mode does on
// Linux; a read-only file is refused, and stays read-only.
TEST_F(RecordFileTest, ReplacedFileKeepsItsAttributesAReadOnlyOneIsRefused)
{
    if (!TestPlatform::FileAttributes())
        GTEST_SKIP() << "Linux keeps a file's mode instead";
    using TestPlatform::hidden;
    using TestPlatform::readOnly;
    const unsigned kept = hidden | TestPlatform::archive;
    const std::string old = header + Record('o');
    LoadFile("table.obs", old);
    const std::string path = folder.File("table.obs");
    // Set after the load: a change of attributes alone must not count as a change of the file, or
    // the save below would be refused.
    ASSERT_TRUE(TestPlatform::SetAttributes(path, kept));
    RecordFileTestAccess::Append(table, Record('n').data());
    ASSERT_EQ(table.Save(), 0);
    EXPECT_EQ(folder.Read("table.obs"), old + Record('n'));
    // Masked, because the system may report other attributes that do not matter here. Read-only is
    // in the mask to show that it was not added.
    EXPECT_EQ(TestPlatform::Attributes(path) & (kept | readOnly), kept);

    ASSERT_TRUE(TestPlatform::SetAttributes(path, readOnly | hidden));
    RecordFileTestAccess::Append(table, Record('m').data());
    EXPECT_EQ(table.Save(), -1);
    EXPECT_EQ(table.error().code(), TestPlatform::AccessDenied().code);
    EXPECT_EQ(folder.Read("table.obs"), old + Record('n'));
    EXPECT_EQ(TestPlatform::Attributes(path) & (readOnly | hidden), readOnly | hidden);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.obs"});
    // The fixture folder is removed without regard to the user's flags.
    TestPlatform::SetAttributes(path, 0);
}

// File size limits and file modes are POSIX's; the Windows build has no such
// means to make a save fail.
const char* const noFileLimits = "Windows has neither file size limits nor file modes";

// Files of this process can grow to `bytes` at most while this lives; a write
// past it fails instead of raising its signal.
class FileSizeLimit
{
public:
    // The limit holds for the whole process, so an object should live no longer than the one call
    // it is meant for.
    explicit FileSizeLimit(unsigned long long bytes) { EXPECT_TRUE(TestPlatform::LimitFileSize(bytes)); }
    ~FileSizeLimit() { TestPlatform::LiftFileSizeLimit(); }
    // A copy's destructor would lift the limit while the first object still counts on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

TEST_F(RecordFileTest, FailedWriteLeavesTheOldFile)
{
    if (!TestPlatform::FileModes())
        GTEST_SKIP() << noFileLimits;
    const std::string old = header + Record('o');
    LoadFile("table.obs", old);
    for (int i = 0; i < 5; ++i)
        RecordFileTestAccess::Append(table, Record('n').data());

    // Declared outside the block so that the limit is lifted before the result is checked; the
    // test's own output may go to a file as well.
    int result;
    {
        // The table needs 8 + 6 * 120 = 728 bytes, so the write breaks off partway. The old file
        // has 128 and would fit.
        const FileSizeLimit limit(300);
        result = table.Save();
    }

    EXPECT_EQ(result, -1);
    EXPECT_EQ(folder.Read("table.obs"), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.obs"});
    // The failed save has kept the records in memory, so the same call succeeds once the limit is
    // gone.
    EXPECT_EQ(table.Save(), 0);
    EXPECT_EQ(folder.Read("table.obs").size(), 8u + 6 * 120);
}

TEST_F(RecordFileTest, WriteAheadThatFailsLeavesTheWholeTableToSave)
{
    if (!TestPlatform::FileModes())
        GTEST_SKIP() << noFileLimits;
    const std::string old = header + Record('o');
    LoadFile("table.obs", old);
    std::string appended;
    {
        // 300 bytes are far less than one piece, so writing ahead fails. The appends must go on
        // all the same, and AppendWritingAhead checks each one.
        const FileSizeLimit limit(300);
        appended = AppendWritingAhead(table, recordsOfSeveralPieces);
    }

    // What the failed piece had written is already removed here, before the save.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.obs"});
    ASSERT_EQ(table.Save(), 0);
    EXPECT_EQ(folder.Read("table.obs"), old + appended);
}

TEST_F(RecordFileTest, ReadOnlyFolderRefusesTheSave)
{
    if (!TestPlatform::FileModes())
        GTEST_SKIP() << noFileLimits;
    // Mode bits do not hold back the superuser, so the save would succeed and the test would fail.
    if (TestPlatform::Superuser())
        GTEST_SKIP() << "root writes into a read-only folder; the other failures cover the save";
    const std::string old = Record('o');
    LoadFile("table.obs", old);
    RecordFileTestAccess::Append(table, Record('n').data());
    // Mode 0555 takes away the right to make or replace names in the folder, while the file itself
    // stays writable.
    ASSERT_TRUE(TestPlatform::SetMode(PathBytes(folder.path()), 0555));
    EXPECT_EQ(table.Save(), -1);
    // Given back before the checks, as the fixture could not remove the folder's contents
    // otherwise.
    TestPlatform::SetMode(PathBytes(folder.path()), 0755);
    EXPECT_EQ(folder.Read("table.obs"), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.obs"});
}

TEST_F(RecordFileTest, NewFileTakesTheUmaskAReplacedFileKeepsItsMode)
{
    if (!TestPlatform::FileModes())
        GTEST_SKIP() << noFileLimits;
    // A new file's usual mode 0666 without the bits of 027 leaves 0640.
    const unsigned previous = TestPlatform::SetUmask(027);
    table.SetPath(folder.File("new.obs"));
    RecordFileTestAccess::Append(table, Record('n').data());
    ASSERT_EQ(table.Save(), 0);
    // The mask belongs to the process, so it is put back before the checks.
    TestPlatform::SetUmask(previous);
    EXPECT_EQ(TestPlatform::Mode(folder.File("new.obs")), 0640u);

    // A mode the umask would not give, so a file made anew without copying the old mode shows.
    ASSERT_TRUE(TestPlatform::SetMode(folder.File("new.obs"), 0604));
    RecordFileTestAccess::Append(table, Record('m').data());
    ASSERT_EQ(table.Save(), 0);
    EXPECT_EQ(TestPlatform::Mode(folder.File("new.obs")), 0604u);
}

TEST(RecordFileFind, BinaryKeysCompareTheirBytes)
{
    RecordFile table(8, 4, true);
    // A record has 8 bytes, 4 of them the key, so the last letter of the literal is not stored and
    // the text reads "firs".
    RecordFileTestAccess::Append(table, "\x01\0\0\0first");
    RecordFileTestAccess::Append(table, "\x02\0\0\0secnd");
    RecordFileTestAccess::Append(table, "\x01\0\0\0third");
    // Two records have this key, and the first one in the table is returned. Its zero bytes belong
    // to the key and do not end it.
    const unsigned char* found = table.Find("\x01\0\0\0");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(std::memcmp(found + 4, "firs", 4), 0);
    EXPECT_EQ(table.Find("\x03\0\0\0"), nullptr);

    char buffer[8] = {'\x02', 0, 0, 0, 'x', 'x', 'x', 'x'};
    // The buffer's first four bytes are the key to look for; when it is found, the record is
    // copied into the buffer.
    EXPECT_EQ(table.Fetch(buffer), 0);
    EXPECT_EQ(std::memcmp(buffer + 4, "secn", 4), 0);
    char missing[8] = {'\x09', 0, 0, 0, 'x', 'x', 'x', 'x'};
    EXPECT_EQ(table.Fetch(missing), -1);
    // A failed fetch leaves the caller's buffer as it was.
    EXPECT_EQ(std::memcmp(missing, "\x09\0\0\0xxxx", 8), 0);
}

TEST(RecordFileFind, TextKeysAreExactAndCaseSensitive)
{
    RecordFile table(16, 8, false);
    // 8 bytes of key, 7 letters and the literal's own closing NUL make the 16 bytes of a record.
    RecordFileTestAccess::Append(table, "OMI CET\0"
                 "aaaaaaa");
    RecordFileTestAccess::Append(table, "omi cet\0"
                 "bbbbbbb");
    // This key fills all 8 bytes and has no NUL, so the comparison must end at the key's size and
    // not run on into the data.
    RecordFileTestAccess::Append(table, "FULLNAME"
                 "ccccccc");
    EXPECT_EQ(table.Find("omi cet"), table.Record(1));
    EXPECT_EQ(table.Find("OMI CET"), table.Record(0));
    EXPECT_EQ(table.Find("OMI CET "), nullptr);
    EXPECT_EQ(table.Find("OMI CE"), nullptr);
    // A longer text is not found by its first 8 bytes, even though the record goes on with the
    // same letters.
    EXPECT_EQ(table.Find("FULLNAMEccccccc"), nullptr);
    RecordFile empty(16, 8, false);
    EXPECT_EQ(empty.Find("OMI CET"), nullptr);
}

namespace
{
// Runs in a child process whose address space is capped at 512 MiB.
bool RefusesWhatDoesNotFit(const std::string& bigFile)
{
    wxLogNull quiet;
    TestPlatform::CapAddressSpace(512ULL << 20);
    RecordFile table(120, 4, true);
    table.SetPath(bigFile);
    // The file is 3 GiB, about 26.8 million records. An int can count those, so here it is the
    // memory that refuses the load and not the count.
    const bool loadRefused = table.Load() == -1 && table.count() == 0 && !RecordFileTestAccess::Modified(table);

    table.SetPath("");
    std::string record(120, 'r');
    // A bound for the loop: this many records would take 2.4 GB, while 512 MiB hold fewer than 4.5
    // million, so the refusal must come well before it.
    const int bound = 20000000;
    int appended = 0;
    for (; appended < bound; ++appended)
    {
        // The low byte of the index marks each record, so that the last one kept can be recognised
        // below.
        record[0] = static_cast<char>(appended);
        if (RecordFileTestAccess::Append(table, record.data()) != 0)
            break;
    }
    // The refused append must leave no trace: the count stays, the last record is still whole and
    // nothing stands after it.
    const bool appendRefused = appended < bound && table.count() == appended
                               && table.Record(appended - 1)[0] == static_cast<unsigned char>(appended - 1)
                               && table.Record(appended) == nullptr;
    return loadRefused && appendRefused;
}
} // namespace

TEST(RecordFileMemory, RunningOutOfMemoryFailsAndKeepsTheTable)
{
    if (const char* why = TestPlatform::AddressSpaceCannotBeCapped())
        GTEST_SKIP() << why;
    FixtureFolder folder;
    const std::string path = folder.Write("big.obs", "");
    std::error_code failure;
    // Stretched without writing data, so that the file needs little disk space where the file
    // system keeps it sparse.
    std::filesystem::resize_file(std::filesystem::u8path(path), 3ULL << 30, failure);
    ASSERT_FALSE(failure) << failure.message();
    // The statement runs in a child process, so the cap on its memory does not reach the other
    // tests. _Exit ends the child at once, without running destructors of static objects, and its
    // code carries the result back.
    EXPECT_EXIT(std::_Exit(RefusesWhatDoesNotFit(path) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}
