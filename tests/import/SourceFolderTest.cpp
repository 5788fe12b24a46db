/*
 * Pins down how a source folder turns a name or wildcard into paths, using real files written to a
 * fixture folder. Tests whose result depends on the system ask TestPlatform first and skip
 * elsewhere, so name lookup and hidden files each have one test per kind of system. Listings are
 * compared through Names, which cuts off the folder and keeps the order, so a wrong order fails as
 * surely as a wrong name.
 */
#include "import/source/SourceFolder.h"

#include "support/FileBytes.h"
#include "support/FixtureFolder.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include <string>
#include <vector>

namespace
{

// The names of the listed paths, as bytes, in the order given.
std::vector<std::string> Names(const wxArrayString& paths, const FixtureFolder& folder)
{
    std::vector<std::string> names;
    // The path of an empty name is the folder with its separator, so its length is what every
    // listed path starts with. A path from outside the folder would come out cut at the wrong
    // place.
    const std::size_t prefix = folder.File("").size();
    for (const wxString& path : paths)
    {
        names.push_back(PathBytes(path).substr(prefix));
    }
    return names;
}

} // namespace

TEST(SourceFolder, JoinKeepsTheFolderAsGiven)
{
    EXPECT_EQ(SourceFolder("/data/valt").Join("c_eszl.dbf"), "/data/valt/c_eszl.dbf");
    // The separator is added whatever the folder ends with, so a trailing slash gives two.
    EXPECT_EQ(SourceFolder("/data/valt/").Join("c_eszl.dbf"), "/data/valt//c_eszl.dbf");
}

// The system finds a name in any case itself.
TEST(SourceFolder, FindFileGivesTheNameAskedForOfAFileInAnyCase)
{
    if (!TestPlatform::FindsNamesInAnyCase())
        GTEST_SKIP() << "Linux finds a name in its own case only";
    FixtureFolder folder;
    SourceFolder source(folder.path());
    folder.Write("C_CSZOT.DBF", "upper");
    // The result has the spelling asked for, not the one on disk, because the system opens either.
    EXPECT_EQ(source.FindFile("C_cszot.dbf"), folder.path() + "/C_cszot.dbf");
    EXPECT_EQ(source.FindFile("absent.dbf"), folder.path() + "/absent.dbf");
}

TEST(SourceFolder, FindFilePrefersTheExactNameThenAnyCase)
{
    if (TestPlatform::FindsNamesInAnyCase())
        GTEST_SKIP() << "Windows finds a name in any case itself";
    FixtureFolder folder;
    SourceFolder source(folder.path());
    folder.Write("C_CSZOT.DBF", "upper");
    // Here the spelling on disk must come back, since the one asked for would not open on a system
    // that tells cases apart.
    EXPECT_EQ(source.FindFile("C_cszot.dbf"), folder.path() + "/C_CSZOT.DBF");

    folder.Write("C_cszot.dbf", "exact");
    EXPECT_EQ(source.FindFile("C_cszot.dbf"), folder.path() + "/C_cszot.dbf");

    // Of several case forms, none exact: the first a Windows listing gives.
    folder.Write("c_Eszl.dbf", "");
    // Both forms are equal once upper-cased, so creation order must not decide: the form with the
    // capital "C" is expected although it is written second.
    folder.Write("C_ESZL.DBF", "");
    EXPECT_EQ(source.FindFile("c_eszl.dbf"), folder.path() + "/C_ESZL.DBF");

    // Absent, or only a folder of that name: the plain name, so that opening
    // it fails naming what the user expects.
    folder.MakeFolder("ABCCUMULATIVE.TXT");
    EXPECT_EQ(source.FindFile("ABCCumulative.txt"), folder.path() + "/ABCCumulative.txt");
    EXPECT_EQ(source.FindFile("missing.raw"), folder.path() + "/missing.raw");
    // A folder that does not exist is no special case: the joined path comes back and the failure
    // is left to the opening.
    EXPECT_EQ(SourceFolder(folder.path() + "/nowhere").FindFile("x"), folder.path() + "/nowhere/x");
}

TEST(SourceFolder, ListFilesMatchesWildcardsWithoutRegardToCase)
{
    FixtureFolder folder;
    for (const char* name : {"ABCCumulative.txt", "xyzcumulative.TXT", "ABCDCumulative.txt", "Cumulative.txt", "AB.raw",
                             "ab1.RAW", "raw", "note.raw.txt"})
        folder.Write(name, "");
    SourceFolder source(folder.path());
    // Each "?" stands for exactly one character: "ABCDCumulative.txt" has four before the fixed
    // part and "Cumulative.txt" none, so both stay out.
    EXPECT_EQ(Names(source.ListFiles("???Cumulative.txt", false), folder),
              (std::vector<std::string>{"ABCCumulative.txt", "xyzcumulative.TXT"}));
    // The pattern must cover the whole name: "raw" lacks the dot and "note.raw.txt" goes on after
    // it.
    EXPECT_EQ(Names(source.ListFiles("*.raw", false), folder), (std::vector<std::string>{"AB.raw", "ab1.RAW"}));
    // Upper-cased, the names first differ in their third character, where "." (0x2E) precedes "1"
    // (0x31) and "1" precedes "C" (0x43).
    EXPECT_EQ(Names(source.ListFiles("ab*", false), folder),
              (std::vector<std::string>{"AB.raw", "ab1.RAW", "ABCCumulative.txt", "ABCDCumulative.txt"}));
}

TEST(SourceFolder, ListFilesGivesTheWindowsOrder)
{
    FixtureFolder folder;
    // Created out of order; NTFS lists by upper-cased name, so "_" (after
    // "Z") follows every letter and "a2" precedes "B".
    for (const char* name : {"_x.raw", "b.raw", "a2.raw", "A.raw",
                             "\xC3\x89"
                             "A.raw"})
        folder.Write(name, "");
    // "_" (0x5F) lies between "Z" (0x5A) and "a" (0x61), so sorting by lower-cased names would
    // wrongly put it before the letters. The accented capital, U+00C9, comes after all of ASCII.
    EXPECT_EQ(Names(SourceFolder(folder.path()).ListFiles("*.raw", false), folder),
              (std::vector<std::string>{"A.raw", "a2.raw", "b.raw", "_x.raw",
                                        "\xC3\x89"
                                        "A.raw"}));
}

TEST(SourceFolder, OnlyFilesAreListedAndHiddenOnesByTheirAttributeOnRequest)
{
    if (!TestPlatform::FileAttributes())
        GTEST_SKIP() << "Linux hides a file by its name";
    FixtureFolder folder;
    folder.MakeFolder("dir.raw");
    folder.Write("hidden.raw", "");
    folder.Write("plain.raw", "");
    ASSERT_TRUE(TestPlatform::SetAttributes(folder.File("hidden.raw"), TestPlatform::hidden));
    SourceFolder source(folder.path());
    // "dir.raw" fits the pattern too, so its absence here and below shows that folders are dropped
    // whether or not hidden files are wanted.
    EXPECT_EQ(Names(source.ListFiles("*.raw", false), folder), (std::vector<std::string>{"plain.raw"}));
    EXPECT_EQ(Names(source.ListFiles("*.raw", true), folder), (std::vector<std::string>{"hidden.raw", "plain.raw"}));
}

TEST(SourceFolder, OnlyFilesAreListedAndHiddenOnesOnRequest)
{
    if (!TestPlatform::SymbolicLinks())
        GTEST_SKIP() << "the tests make no symbolic links on Windows";
    FixtureFolder folder;
    folder.MakeFolder("dir.raw");
    folder.Write(".hidden.raw", "");
    folder.Write("plain.raw", "");
    // A link counts as what it leads to: the one to a file is listed, while the one to nothing and
    // the one to a folder are not, even when hidden files are asked for.
    ASSERT_TRUE(TestPlatform::MakeSymbolicLink(folder.File("plain.raw"), folder.File("link.raw")));
    ASSERT_TRUE(TestPlatform::MakeSymbolicLink(folder.File("gone"), folder.File("dangling.raw")));
    ASSERT_TRUE(TestPlatform::MakeSymbolicLink(folder.File("dir.raw"), folder.File("dirlink.raw")));
    SourceFolder source(folder.path());
    EXPECT_EQ(Names(source.ListFiles("*.raw", false), folder), (std::vector<std::string>{"link.raw", "plain.raw"}));
    EXPECT_EQ(Names(source.ListFiles("*.raw", true), folder),
              (std::vector<std::string>{".hidden.raw", "link.raw", "plain.raw"}));
}

TEST(SourceFolder, HasFileMatchingCountsHiddenFilesButNeverFolders)
{
    FixtureFolder folder;
    SourceFolder source(folder.path());
    folder.MakeFolder("sub.raw");
    folder.MakeFolder("C_ESZL.DBF");
    // At this point only folders bear matching names, so a check by name alone would answer true.
    EXPECT_FALSE(source.HasFileMatching("*.raw"));
    EXPECT_FALSE(source.HasFileMatching("c_eszl.dbf"));
    folder.Write(".old.raw", "");
    EXPECT_TRUE(source.HasFileMatching("*.raw"));
    folder.Write("c_cszot.dbf", "");
    // "C_ESZL.DBF" is still a folder, and the file just written has another name, so neither
    // satisfies a pattern without wildcards.
    EXPECT_FALSE(source.HasFileMatching("c_eszl.dbf"));
    EXPECT_FALSE(SourceFolder(folder.path() + "/nowhere").HasFileMatching("*"));
}

// Linux names are bytes, which need not be characters of any encoding.
TEST(SourceFolder, ListedNamesOpenTheFileListed)
{
    if (!TestPlatform::NamesAreBytes())
        GTEST_SKIP() << "Windows names are characters";
    FixtureFolder folder;
    // A name in the file-name encoding (UTF-8 here) is found in any case of
    // its ASCII letters; a name that no path could reach again is left out.
    folder.Write("\xC3\x84"
                 "bc0001.raw",
                 "data");
    // 0x8E cannot begin a UTF-8 character, so this name has no form as text and must not appear in
    // the listing, though its ending matches.
    folder.Write("\x8E\x99X0001.raw", "data");
    SourceFolder source(folder.path());
    const wxArrayString paths = source.ListFiles("*.RAW", false);
    // The count has to stop the test on failure, because the first path is read next.
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(wxFileExists(paths[0]));
    // The two bytes of the accented letter are the same as on disk and only ASCII letters differ.
    // Lookup and listing must agree on the path, spelled as on disk.
    EXPECT_EQ(source.FindFile(wxString::FromUTF8("\xC3\x84"
                                                 "BC0001.RAW")),
              paths[0]);
}
