#include "system/SystemError.h"
#include "system/SystemErrorLog.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <vector>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>

namespace
{
// The engine tests set no locale: the reasons are glibc's in the C locale,
// and Wine's in English.
TEST(SystemError, ReasonIsTheSystemsOwnWordsAfterTheMessage)
{
    // On Windows the system's text ends in a line break, which the message
    // does not.
    const TestPlatform::Failure busy = TestPlatform::FileInUse();
    const SystemError sharing(busy.code);
    EXPECT_EQ(sharing.Reason(), busy.reason);
    EXPECT_EQ(sharing.Explain("File 'A.obs' cannot be written."),
              "File 'A.obs' cannot be written.\n\n" + sharing.Reason());
    EXPECT_EQ(SystemError().Reason(), "");
    EXPECT_EQ(SystemError().Explain("Memory allocation error"), "Memory allocation error");
}

// The user reads the reason in the language of the program's locale, as the
// system's own programs give it.  ctest runs this under a German locale of
// the start-up tests' own.
TEST(SystemError, ReasonSpeaksTheLanguageOfTheLocale)
{
    if (!TestPlatform::ReasonsFollowTheLocale())
        GTEST_SKIP() << "Windows gives its reasons in the language it is installed in";
    const char* german = std::getenv("PELGATH_REASON_LOCALE");
    if (german == nullptr)
        GTEST_SKIP() << "the German reason is tried under ctest";
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, german), nullptr);
    EXPECT_EQ(SystemError(ENOSPC).Reason(), wxString::FromUTF8("Auf dem Ger\xC3\xA4t ist kein Speicherplatz mehr "
                                                               "verf\xC3\xBCgbar"));
    std::setlocale(LC_ALL, previous.c_str());
}

// What a box of the framework's would show: errors and warnings.
class ShownLog : public wxLog
{
public:
    ShownLog()
        : previous(wxLog::SetActiveTarget(this))
    {
    }
    ~ShownLog() override { wxLog::SetActiveTarget(previous); }

    std::vector<wxString> messages;

protected:
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override
    {
        messages.push_back(message);
    }

private:
    wxLog* previous;
};

TEST(SystemErrorLog, KeepsTheFirstSystemErrorAndShowsNoErrorOrWarning)
{
    ShownLog shown;
    {
        SystemErrorLog kept;
        wxLogError("no system error with this one");
        wxLogSysError(13, "the first with a system error");
        wxLogSysError(28, "a later one");
        wxLogWarning("a warning");
        wxLogMessage("an information, for the log in force before");
        EXPECT_EQ(kept.first().code(), 13u);
    }
    EXPECT_EQ(shown.messages, std::vector<wxString>{"an information, for the log in force before"});
    wxLogMessage("after the scope");
    EXPECT_EQ(shown.messages.back(), "after the scope");
}

// A caller that turned the log off still needs the reason; the log stays off
// for it afterwards.
TEST(SystemErrorLog, KeepsTheReasonWhereTheLogIsOff)
{
    wxLogNull off;
    {
        SystemErrorLog kept;
        wxLogSysError(2, "can't open file");
        EXPECT_EQ(kept.first().code(), 2u);
    }
    EXPECT_FALSE(wxLog::IsEnabled());
}
} // namespace
