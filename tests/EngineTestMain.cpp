// The main of every engine test program: GoogleTest's own, with every
// framework assertion turned into a test failure and the framework's log
// sent to stderr.  Left to itself, a program without windows shows a logged
// error on Windows in a message box, which holds the test until it is killed.
#include "AssertionFailure.h"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/log.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxSetAssertHandler(FailOnAssertion);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    return RUN_ALL_TESTS();
}
