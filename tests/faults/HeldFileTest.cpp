// Another program holds an observer's ".obs" open while the import replaces
// it: only Windows refuses to rename over such a file.
#include "RecordingLog.h"
#include "import/run/SourceFormat.h"
#include "store/ObservationFile.h"
#include "support/ImportFixture.h"
#include "support/SourceSamples.h"
#include "support/SystemReasons.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace SourceSamples;
using SystemReasons::WithReason;

namespace
{

// file_holder.exe, beside this test, holding a file open as another program
// does (read and write shared, delete not).
class Holder
{
public:
    Holder(const std::string& file, const wchar_t* mode)
    {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        HANDLE childInput = nullptr;
        HANDLE childOutput = nullptr;
        if (!CreatePipe(&childInput, &input, &inherited, 0) || !CreatePipe(&output, &childOutput, &inherited, 0))
            return;
        SetHandleInformation(input, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);

        wchar_t self[MAX_PATH];
        const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring program(self, length);
        program = program.substr(0, program.find_last_of(L'\\') + 1) + L"file_holder.exe";
        std::wstring command = L"\"" + program + L"\" \"" + wxString::FromUTF8(file).ToStdWstring() + L"\" " + mode;

        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childInput;
        startup.hStdOutput = childOutput;
        startup.hStdError = childOutput;
        const bool started = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                            nullptr, nullptr, &startup, &process);
        CloseHandle(childInput);
        CloseHandle(childOutput);
        if (started)
            holding = ReadAll(5) == "held\n";
    }

    ~Holder() { Finish(); }

    // Lets go of the file if it still holds it, and gives what it said after "held".
    std::string Finish()
    {
        if (input != nullptr)
            CloseHandle(input);
        input = nullptr;
        std::string said;
        if (process.hProcess != nullptr)
        {
            said = ReadAll(0);
            WaitForSingleObject(process.hProcess, 30000);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
            process = PROCESS_INFORMATION{};
        }
        if (output != nullptr)
            CloseHandle(output);
        output = nullptr;
        return said;
    }

    bool holding = false;

private:
    // Its output up to `bytes` of it, or to its end for 0.
    std::string ReadAll(std::size_t bytes)
    {
        std::string got;
        char buffer[64];
        DWORD read = 0;
        while ((bytes == 0 || got.size() < bytes)
               && ReadFile(output, buffer, bytes == 0 ? sizeof buffer : DWORD(bytes - got.size()), &read, nullptr)
               && read > 0)
            got.append(buffer, read);
        return got;
    }

    PROCESS_INFORMATION process{};
    HANDLE input = nullptr;
    HANDLE output = nullptr;
};

class HeldFileTest : public ImportFixture
{
protected:
    // The names in the data folder, so a temporary file left behind shows.
    std::vector<wxString> DataNames() const
    {
        wxArrayString files;
        wxDir::GetAllFiles(dataFolder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        std::vector<wxString> names;
        for (const wxString& file : files)
            names.push_back(wxFileName(file).GetFullName());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Stands in for the window's log: a failure reaches the user once,
    // through the reporter.
    RecordingLog frameworkLog;
};

TEST_F(HeldFileTest, FileHeldForTheWholeRunIsOneMessageWithItsReasonAndNothingIsLost)
{
    Source("DEFCumulative.txt", PcobsFile("DEF", 1));
    Source("ABCCumulative.txt", PcobsFile("ABC", 2));
    const std::string old = ObsFile({1, 2, 3});
    root.Write("data/ABC.obs", old);
    Holder holder(DataFile("ABC.obs"), L"hold");
    ASSERT_TRUE(holder.holding);

    RunImport(SourceFormat::PCObs, {"DEF", "ABC"});
    EXPECT_EQ(holder.Finish(), "released\n");

    ASSERT_EQ(reporter.errors.size(), 1u);
    // Wine's MoveFileExW says "access denied" for a file held this way.
    EXPECT_EQ(reporter.errors[0].text,
              WithReason("Observation file '" + HostFile(dataFolder, "ABC.obs") + "' cannot be written.",
                         SystemReasons::denied));
    EXPECT_EQ(reporter.errors[0].caption, "Import PCObs data");
    EXPECT_TRUE(frameworkLog.errors.empty());
    EXPECT_TRUE(reporter.counts.empty());
    EXPECT_EQ(FileBytes(DataFile("ABC.obs")), old);
    ASSERT_EQ(StoredRecords("DEF").size(), 1u);
    EXPECT_EQ(FieldText(StoredRecords("DEF")[0].star), "DEF-1");
    EXPECT_EQ(DataNames(), (std::vector<wxString>{"ABC.obs", "DEF.obs"}));
    // Program exit writes nothing of the refused table either.
    host.Observations().Close();
    EXPECT_EQ(FileBytes(DataFile("ABC.obs")), old);
}

TEST_F(HeldFileTest, FileLetGoWhileTheSaveWaitsIsReplacedAsUsual)
{
    Source("ABCCumulative.txt", PcobsFile("ABC", 2));
    const std::string old = ObsFile({1, 2, 3});
    root.Write("data/ABC.obs", old);
    RunImport(SourceFormat::PCObs, {"ABC"});
    const std::string usual = FileBytes(DataFile("ABC.obs"));
    ASSERT_EQ(usual.size(), old.size() + 2 * 120);

    root.Write("data/ABC.obs", old);
    reporter = RecordingReporter();
    Holder holder(DataFile("ABC.obs"), L"let-go");
    ASSERT_TRUE(holder.holding);
    RunImport(SourceFormat::PCObs, {"ABC"});
    EXPECT_EQ(holder.Finish(), "released\n");

    EXPECT_TRUE(reporter.errors.empty());
    EXPECT_TRUE(frameworkLog.errors.empty());
    ASSERT_EQ(reporter.counts.size(), 1u);
    EXPECT_EQ(reporter.counts[0].text, "Import was successfull. Number of imported observations: 2");
    EXPECT_EQ(FileBytes(DataFile("ABC.obs")), usual);
    EXPECT_EQ(DataNames(), std::vector<wxString>{"ABC.obs"});
}

// A program that holds the file shared with no one: the run cannot even read
// it, and says so once, with the system's reason.
TEST_F(HeldFileTest, FileHeldByAProgramThatSharesItWithNoOneCannotBeRead)
{
    Source("DEFCumulative.txt", PcobsFile("DEF", 1));
    Source("ABCCumulative.txt", PcobsFile("ABC", 2));
    const std::string old = ObsFile({1, 2, 3});
    root.Write("data/ABC.obs", old);
    Holder holder(DataFile("ABC.obs"), L"alone");
    ASSERT_TRUE(holder.holding);

    RunImport(SourceFormat::PCObs, {"DEF", "ABC"});
    EXPECT_EQ(holder.Finish(), "released\n");

    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(reporter.errors[0].text,
              WithReason("Observation file '" + HostFile(dataFolder, "ABC.obs") + "' cannot be read.",
                         SystemReasons::sharingViolation));
    EXPECT_TRUE(frameworkLog.errors.empty());
    EXPECT_EQ(FileBytes(DataFile("ABC.obs")), old);
    EXPECT_EQ(StoredRecords("DEF").size(), 1u);
    EXPECT_EQ(DataNames(), (std::vector<wxString>{"ABC.obs", "DEF.obs"}));
}

} // namespace
