/*
 * Checks that the English and German help files can be read topic by topic, and that bad files and
 * missing topics fail in the expected way. PELGATH_PROGRAM_DIR must name a folder holding both
 * .chm files before the tests run. One test walks the links from index.html, two call ChmFile
 * directly, and the last goes through wxFileSystem and ChmFSHandler, the way an HTML window loads
 * a page.
 */
#include "app/ChmFile.h"
#include "app/ChmFSHandler.h"
#include "support/FixtureFolder.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filesys.h>
#include <wx/regex.h>
#include <wx/stream.h>

#include <cstdlib>
#include <set>
#include <string>

namespace
{
wxString ProgramFile(const wxString& name)
{
    // getenv gives null for an unset variable, which becomes an empty folder here, so the result
    // is then a name directly under "/".
    const char* dir = std::getenv("PELGATH_PROGRAM_DIR");
    return wxString(dir != nullptr ? dir : "") + "/" + name;
}

std::string ReadAll(wxInputStream& stream)
{
    std::string bytes;
    char buffer[4096];
    // LastRead is smaller than the buffer for the final piece and zero at the end of the stream,
    // so just the bytes really read are appended and the loop ends.
    while (stream.Read(buffer, sizeof buffer).LastRead() > 0)
        bytes.append(buffer, stream.LastRead());
    return bytes;
}

class ChmFileTest : public testing::TestWithParam<const char*>
{
};
} // namespace

// Every topic of the help file is reached from its index, and every link of
// every topic leads to a topic of the same file.
TEST_P(ChmFileTest, EveryLinkOfTheHelpFileLeadsToATopicInIt)
{
    ChmFile chm;
    ASSERT_EQ(0, chm.Open(ProgramFile(GetParam())));
    wxRegEx link("href=\"([^\"#:]+)\"");
    std::set<wxString> seen;
    // Topics still to be read. Together with `seen` it ends the walk although topics link back to
    // each other, and a topic linked twice before its turn is queued once.
    std::set<wxString> pending{"index.html"};
    while (!pending.empty())
    {
        wxString topic = *pending.begin();
        pending.erase(pending.begin());
        seen.insert(topic);
        std::string bytes;
        ASSERT_EQ(0, chm.ReadTopic(topic, bytes)) << topic;
        EXPECT_NE(std::string::npos, bytes.find("<title>")) << topic;
        // One character per byte, so the conversion cannot fail whatever encoding the topic uses.
        wxString text = wxString::From8BitData(bytes.data(), bytes.size());
        while (link.Matches(text))
        {
            size_t start = 0;
            size_t length = 0;
            link.GetMatch(&start, &length, 0);
            wxString target = link.GetMatch(text, 1);
            EXPECT_TRUE(chm.HasTopic(target)) << topic << " links to " << target;
            if (chm.HasTopic(target) && seen.count(target) == 0)
                pending.insert(target);
            // `start` counts from the beginning of the text that is left, so cutting after the
            // match finds the next link; without the cut the same link would match forever.
            text = text.Mid(start + length);
        }
    }
    EXPECT_EQ(8u, seen.size());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ChmFileTest, testing::Values("pelgath_en.chm", "pelgath_de.chm"));

TEST(ChmFile, ReadsATopicWithOrWithoutTheLeadingSlash)
{
    ChmFile chm;
    ASSERT_EQ(0, chm.Open(ProgramFile("pelgath_en.chm")));
    std::string plain;
    std::string rooted;
    ASSERT_EQ(0, chm.ReadTopic("index.html", plain));
    ASSERT_EQ(0, chm.ReadTopic("/index.html", rooted));
    EXPECT_EQ(plain, rooted);
    EXPECT_NE(std::string::npos, plain.find("<title>Pelgath Help</title>"));
}

TEST(ChmFile, MissingTopicsAndFilesFailAndLeaveTheBufferAlone)
{
    ChmFile chm;
    // The failing reads below share this buffer, and the check at the end shows that none of them
    // cleared or filled it.
    std::string bytes = "untouched";
    EXPECT_EQ(-1, chm.ReadTopic("index.html", bytes));

    EXPECT_EQ(-1, chm.Open(ProgramFile("no-such-help.chm")));
    EXPECT_FALSE(chm.IsOpen());

    FixtureFolder folder;
    wxString notHelp = folder.path() + "/notes.chm";
    wxFFile(notHelp, "w").Write(wxString("This is not a compiled help file.\n"));
    EXPECT_EQ(-1, chm.Open(notHelp));

    ASSERT_EQ(0, chm.Open(ProgramFile("pelgath_en.chm")));
    EXPECT_EQ(-1, chm.ReadTopic("missing.html", bytes));
    EXPECT_EQ(-1, chm.ReadTopic("/", bytes));
    EXPECT_FALSE(chm.HasTopic("missing.html"));
    EXPECT_EQ("untouched", bytes);
}

// The HTML window resolves the links of a topic through the file system, so
// a relative link must lead to a topic of the same help file, also when the
// help file's path holds characters that a URL escapes.
TEST(ChmFSHandler, OpensTopicsAndRelativeLinksOfTheSameFile)
{
    // wxFileSystem keeps its handlers for the whole process, so a repeated run of this test must
    // not add a second one.
    static bool added = false;
    if (!added)
    {
        wxFileSystem::AddHandler(new ChmFSHandler);
        added = true;
    }
    FixtureFolder folder;
    // The space and the '#' are the point of this name: in a wxFileSystem location a bare '#'
    // starts an anchor and would cut the path short.
    folder.MakeFolder("Pelora program #1");
    wxString helpFile = folder.path() + "/Pelora program #1/pelgath_en.chm";
    ASSERT_TRUE(wxCopyFile(ProgramFile("pelgath_en.chm"), helpFile));

    wxString location = ChmFSHandler::MakeLocation(helpFile, "index.html");
    wxString splitFile;
    wxString splitTopic;
    ASSERT_TRUE(ChmFSHandler::SplitLocation(location, splitFile, splitTopic));
    EXPECT_EQ(helpFile, splitFile);
    EXPECT_EQ("index.html", splitTopic);

    wxFileSystem fs;
    std::unique_ptr<wxFSFile> index(fs.OpenFile(location));
    ASSERT_TRUE(index);
    EXPECT_NE(std::string::npos, ReadAll(*index->GetStream()).find("Pelgath Help"));

    // Makes the index page the base for relative names, so "folder.html" below is looked up inside
    // the same help file.
    fs.ChangePathTo(location);
    std::unique_ptr<wxFSFile> linked(fs.OpenFile("folder.html"));
    ASSERT_TRUE(linked);
    EXPECT_NE(std::string::npos, ReadAll(*linked->GetStream()).find("<title>Page 2: Folder</title>"));
    EXPECT_EQ("text/html", linked->GetMimeType());

    std::unique_ptr<wxFSFile> missing(fs.OpenFile("missing.html"));
    EXPECT_FALSE(missing);
}
