#include "store/ObservationFile.h"
#include "store/ObservationRecord.h"
#include "support/FixtureFolder.h"
#include "support/ObservationFields.h"
#include "support/RecordFileTestAccess.h"
#include "support/TestHost.h"

#include <wx/dir.h>
#include <wx/filefn.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

constexpr int startRecords = 4000;
constexpr int lastRecord = startRecords + 10000;

// Record i of the table the saving child builds: every state it saves is the
// first n of these.
std::string Packed(int i)
{
    ObservationFields record;
    record.id = i + 1;
    SetField(record.star, "S" + std::to_string(i));
    record.jd = 2450000.5 + i;
    SetField(record.text32, "observation number " + std::to_string(i), false);
    unsigned char bytes[ObservationRecord::size];
    record.Pack(bytes);
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// The file of every table the child can save: the first n records of this.
const std::string& AllRecords()
{
    static const std::string all = [] {
        std::string bytes("/OBS:V2", 8);
        for (int i = 0; i < lastRecord; ++i)
            bytes += Packed(i);
        return bytes;
    }();
    return all;
}

std::string FileWith(int records)
{
    return AllRecords().substr(0, 8 + static_cast<std::size_t>(records) * ObservationRecord::size);
}

std::string ReadFile(const std::string& path)
{
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return bytes;
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

// The child: opens the observer's file, then adds one record and saves, over
// and over, telling the parent after each save how many records are on disk.
[[noreturn]] void SaveForever(ObservationFile& observationFile, int report)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (observationFile.Open("BIG") != 0)
        _exit(2);
    for (int next = observationFile.count(); next < lastRecord; ++next)
    {
        const std::string record = Packed(next);
        if (RecordFileTestAccess::Append(observationFile, record.data()) != 0 || observationFile.Save() != 0)
            _exit(3);
        if (write(report, &next, sizeof next) != sizeof next)
            _exit(4);
    }
    _exit(0);
}

class KilledSaveTest : public ::testing::Test
{
protected:
    TestHost host;
    const FixtureFolder& folder = host.Root();
    ObservationFile& observationFile = host.Observations();
};

// The child is killed at random moments of its saves, many times: each time
// the file on disk must be exactly the table of the last save that finished
// or of the one under way, never a mixture or a truncation.
TEST_F(KilledSaveTest, FileIsAlwaysTheOldOrTheNewTable)
{
    const std::string path = folder.File("data/BIG.obs");
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        const std::string start = FileWith(startRecords);
        std::fwrite(start.data(), 1, start.size(), file);
        std::fclose(file);
    }
    // One save as the child makes them, to scale the moments of the kills to
    // this machine.
    ASSERT_EQ(observationFile.Open("BIG"), 0);
    const auto saveBegun = std::chrono::steady_clock::now();
    RecordFileTestAccess::Append(observationFile, Packed(startRecords).data());
    ASSERT_EQ(observationFile.Save(), 0);
    const auto saveTime = std::chrono::steady_clock::now() - saveBegun;
    observationFile.Discard();
    int onDisk = startRecords + 1;

    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(saveTime * 3);
    std::uniform_int_distribution<long> moment(0, window.count());

    int leftOver = 0;
    constexpr int kills = 30;
    for (int kill = 0; kill < kills; ++kill)
    {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(report[0]);
            SaveForever(observationFile, report[1]);
        }
        close(report[1]);
        // The kill falls after the child's first save, somewhere in the next
        // few: how long the child takes to start and load its file varies far
        // more with the machine's load than a save does.
        int saved;
        ASSERT_EQ(read(report[0], &saved, sizeof saved), static_cast<ssize_t>(sizeof saved));
        onDisk = saved + 1;
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;

        while (read(report[0], &saved, sizeof saved) == sizeof saved)
            onDisk = saved + 1;
        close(report[0]);

        // The save under way may have put its file in place just before the kill.
        const std::string bytes = ReadFile(path);
        const bool old = bytes == FileWith(onDisk);
        const bool renewed = !old && bytes == FileWith(onDisk + 1);
        ASSERT_TRUE(old || renewed) << "kill " << kill << ": " << bytes.size() << " bytes on disk, expected "
                                    << FileWith(onDisk).size() << " or " << FileWith(onDisk + 1).size();
        if (renewed)
            ++onDisk;

        // A save cut short leaves its temporary file; it is never the
        // observer's file and the next save makes a new one.
        wxArrayString files;
        wxDir::GetAllFiles(folder.path() + "/data", &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        for (const wxString& file : files)
        {
            if (file != wxString(path))
            {
                ++leftOver;
                ASSERT_TRUE(file.StartsWith(folder.path() + "/data/BIG")) << file;
                wxRemoveFile(file);
            }
        }
    }
    std::cout << kills << " kills over " << window.count() << " us each; " << onDisk - startRecords
              << " records saved meanwhile; " << leftOver << " temporary files left by cut-off saves\n";
    EXPECT_GT(onDisk, startRecords + 1);
}

} // namespace
