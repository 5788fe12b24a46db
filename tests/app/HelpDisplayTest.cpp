/*
 * Checks which help file and topic reach the help viewer, and how the built-in text 102 that names
 * the file gets there. The built-in text is set through a static call, while a display works on
 * its own copy, which changes on ReloadTexts.
 */
#include "app/HelpDisplay.h"

#include "app/HelpViewer.h"
#include "host/HostConfig.h"
#include "support/FixtureFolder.h"
#include "support/TestStore.h"

#include <gtest/gtest.h>

namespace
{

class HelpDisplayTest : public ::testing::Test
{
protected:
    // The built-in text outlives the display, so it is emptied again for the next test.
    void TearDown() override { HelpDisplay::SetBuiltinText(102, wxString()); }

    FixtureFolder folder;
};

TEST_F(HelpDisplayTest, TextTableHoldsOnlyTheHelpFileName)
{
    TestStore store(folder.path());
    const auto config = store.Open();
    HelpDisplay help(*config);
    EXPECT_EQ(help.GetText(102), "");
    EXPECT_EQ(help.GetText(101), "");

    HelpDisplay::SetBuiltinText(102, "hilfe_de.chm");
    EXPECT_EQ(help.GetText(102), "") << "the working copy changes only on reload";
    EXPECT_EQ(help.ReloadTexts(), 0);
    EXPECT_EQ(help.GetText(102), "hilfe_de.chm");
    EXPECT_EQ(help.GetText(0), "");

    HelpDisplay::SetBuiltinText(102, wxString('a', 1500));
    help.ReloadTexts();
    EXPECT_EQ(help.GetText(102), wxString('a', 1023));
    // 1022 letters and a two-byte é make 1024 bytes, one over the limit of 1023; the character is
    // dropped whole, not split.
    HelpDisplay::SetBuiltinText(102, wxString('a', 1022) + wxString::FromUTF8("\xc3\xa9"));
    help.ReloadTexts();
    EXPECT_EQ(help.GetText(102), wxString('a', 1022));
}

class RecordingViewer : public HelpViewer
{
public:
    void ShowTopic(const wxString& helpFile, const wxString& topic) override
    {
        file = helpFile;
        shownTopic = topic;
    }
    wxString file;
    wxString shownTopic;
};

TEST_F(HelpDisplayTest, HelpOpensTheNamedFileOrTheHostsOwn)
{
    TestStore store(folder.path());
    const auto opened = store.Open();
    HostConfig& config = *opened;
    HelpDisplay help(config);
    // No viewer is set yet: the call has to return without one.
    help.ShowHelp("index.html");
    config.SetPath("/host", Program);
    RecordingViewer viewer;
    help.SetHelpViewer(&viewer);

    // Text 102 is still empty, so the host's own help file is expected.
    help.ShowHelp("index.html");
    EXPECT_EQ(viewer.file, config.GetPath("pelora_en.chm", Program));
    EXPECT_EQ(viewer.shownTopic, "index.html");

    HelpDisplay::SetBuiltinText(102, "pelgath_de.chm");
    help.ReloadTexts();
    help.ShowHelp("index.html");
    EXPECT_EQ(viewer.file, config.GetPath("pelgath_de.chm", Program));
}

} // namespace
