/*
 * Sets XDG_STATE_HOME and HOME to one pair after another and compares what UserFilesFolder::Path()
 * returns with the folder expected for that pair. The variables belong to the whole process, so
 * the test saves both before its loop and puts them back after it.
 */
#include "host/UserFilesFolder.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

#include <optional>

namespace
{

struct EnvironmentCase
{
    // No value stands for an unset variable, which is a different case from one set to an empty
    // text.
    std::optional<const char*> stateHome;
    std::optional<const char*> home;
    const char* folder;
};

// The freedesktop.org base directories: $XDG_STATE_HOME when it is an
// absolute path, else ~/.local/state; nothing without either.
TEST(UserFilesFolderPosixTest, FollowsTheFreedesktopBaseDirectories)
{
    const EnvironmentCase cases[] = {
        {"/state", "/home/u", "/state/pelgath"},
        {"/state//", "/home/u", "/state/pelgath"},
        {std::nullopt, "/home/u", "/home/u/.local/state/pelgath"},
        {"", "/home/u", "/home/u/.local/state/pelgath"},
        // A relative path is to be ignored, not taken from the current folder.
        {"state", "/home/u/", "/home/u/.local/state/pelgath"},
        {"/", "/home/u", "/pelgath"},
        {std::nullopt, "/", "/.local/state/pelgath"},
        {"state", "home/u", ""},
        {std::nullopt, std::nullopt, ""},
    };
    wxString stateBefore;
    wxString homeBefore;
    // Whether a variable existed is kept apart from its text, so that an unset one is unset again
    // at the end.
    const bool hadState = wxGetEnv("XDG_STATE_HOME", &stateBefore);
    const bool hadHome = wxGetEnv("HOME", &homeBefore);
    for (const EnvironmentCase& c : cases)
    {
        SCOPED_TRACE(wxString(c.stateHome.value_or("(unset)")) + " " + c.home.value_or("(unset)"));
        c.stateHome ? wxSetEnv("XDG_STATE_HOME", *c.stateHome) : wxUnsetEnv("XDG_STATE_HOME");
        c.home ? wxSetEnv("HOME", *c.home) : wxUnsetEnv("HOME");
        EXPECT_EQ(UserFilesFolder::Path(), c.folder);
    }
    hadState ? wxSetEnv("XDG_STATE_HOME", stateBefore) : wxUnsetEnv("XDG_STATE_HOME");
    hadHome ? wxSetEnv("HOME", homeBefore) : wxUnsetEnv("HOME");
}

} // namespace
