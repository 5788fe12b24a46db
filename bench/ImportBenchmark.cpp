// Times whole import runs of each source format on generated archives of a
// million observations and sets them beside what this machine needs merely to
// read the same source bytes and to write and flush the same output bytes;
// then each format's plain import of ten million beside the million's, for
// how the cost grows with the archive.  It prints figures and goals; it asserts
// nothing about speed.

#include "BenchmarkData.h"
#include "ChildProcess.h"
#include "FloorFiles.h"
#include "ProcessFigures.h"

#include "catalogue/StarCatalogue.h"
#include "import/run/ImportCheck.h"
#include "import/run/ImportOptions.h"
#include "import/run/ImportRun.h"
#include "import/run/SourceFormat.h"
#include "store/ObservationFile.h"
#include "store/ObservationRecord.h"
#include "support/ImportRunTestAccess.h"
#include "support/RecordingReporter.h"
#include "support/TestHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const int observerCount = 20;
const int catalogueNames = 40000;
const int starTableRecords = 20000;
const double ratioGoal = 2.5;
// The import's own processor time per record, the floor's taken off.
const double ownNanosecondsGoal = 120;
const double memoryGoalFactor = 3.0;
const double mebibyte = 1024.0 * 1024.0;

// What the observers' files hold when a format's import is measured: nothing
// (the plain import), or what the plain import stored, whole or its first
// half, imported again with the box ticked that skips what they hold; and
// the check of the import of the plain and the half-held case, which writes
// nothing.
enum class Scenario
{
    plain,
    again,
    half,
    check,
    checkHalf,
};

const Scenario scenarios[] = {Scenario::plain, Scenario::again, Scenario::half, Scenario::check,
                              Scenario::checkHalf};

const char* ScenarioSuffix(Scenario scenario)
{
    const char* const suffixes[] = {"", "-again", "-half", "-check", "-check-half"};
    return suffixes[static_cast<int>(scenario)];
}

bool IsCheck(Scenario scenario)
{
    return scenario == Scenario::check || scenario == Scenario::checkHalf;
}

bool StartsHalfHeld(Scenario scenario)
{
    return scenario == Scenario::half || scenario == Scenario::checkHalf;
}

// The goals of an import again, against the plain import of the same data.
const double againTimeGoal = 1.5;
const double againBytesPerRecordGoal = 32;
// The large archive's processor time per record, against the plain import's.
const double largeTimeGoal = 1.2;
// The check's time against the import's of the same case, and what its index
// of similar records may add to the import's peak memory, per record of the
// largest ".obs".
const double checkTimeGoal = 1.2;
const double checkBytesPerRecordGoal = 16;

struct Settings
{
    long observations = 1000000;
    fs::path parentFolder;
    std::vector<SourceFormat> formats{SourceFormat::KSOLO, SourceFormat::PCObs, SourceFormat::VALT_ESZ};
    // The large archive's observations per format, plain import only; none
    // when not more than the smaller archive's.
    long largeObservations = 10000000;
    bool keep = false;
};

// The rounds of one measurement: the median is the figure, the lowest and
// highest show how far a shared machine let the rounds stray.
struct Spread
{
    double low = 0;
    double median = 0;
    double high = 0;
};

// What one format's child process measured; handed to the parent as raw
// bytes in a file.
struct Figures
{
    long imported = 0;
    long skipped = 0;
    long rejected = 0;
    long errors = 0;
    long countMessages = 0;
    Spread importSeconds;
    Spread importCpuSeconds;
    Spread importUserSeconds;
    Spread floorSeconds;
    Spread floorCpuSeconds;
    double sourceBytes = 0;
    double outputBytes = 0;
    double largestObservationFile = 0;
    double sourceTableBytes = 0;
    double residentBeforeBytes = 0;
    double peakResidentBytes = 0;
    char firstError[256] = {};
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::string FolderName(SourceFormat format)
{
    return format == SourceFormat::KSOLO ? "ksolo" : format == SourceFormat::PCObs ? "pcobs" : "valt_esz";
}

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Both the run and the floor start each round with nothing waiting to be
// written to the disk, so neither pays for what came before it (the data
// generated, the previous round).
const int rounds = 5;

Spread SpreadOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return Spread{times.front(), times[times.size() / 2], times.back()};
}

// The floor: the time to read the run's source bytes and write and flush its
// output bytes, over the rounds, as flushing to the disk varies.
// Its processor time is the system's share of a run that no reader can
// avoid: what is left of the run's processor time is the import's own.
void MeasureFloor(const std::vector<fs::path>& sources, const std::vector<std::uintmax_t>& outputSizes,
                  const fs::path& root, const fs::path& scratch, Figures& figures)
{
    std::vector<char> buffer(1 << 20, 'x');
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int round = 0; round < rounds; ++round)
    {
        fs::create_directories(scratch);
        FloorFiles::Settle(root);
        const double cpuBefore = ProcessFigures::CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        figures.sourceBytes = FloorFiles::ReadAll(sources, buffer);
        FloorFiles::WriteAndFlush(scratch, outputSizes, buffer);
        times.push_back(Seconds(start));
        cpuTimes.push_back(ProcessFigures::CpuSeconds() - cpuBefore);
        fs::remove_all(scratch);
    }
    figures.floorSeconds = SpreadOf(times);
    figures.floorCpuSeconds = SpreadOf(cpuTimes);
}

// Where the plain import's child leaves the files it stored, for the imports
// again.
fs::path StoredFolder(const fs::path& root, SourceFormat format)
{
    return root / (FolderName(format) + "-stored");
}

// Lays out the observers' files that a round of the scenario starts from.
void LayOutDataFolder(Scenario scenario, const fs::path& dataFolder, const fs::path& stored)
{
    fs::remove_all(dataFolder);
    fs::create_directories(dataFolder);
    if (scenario == Scenario::plain || scenario == Scenario::check)
        return;
    const std::uintmax_t header = 8;
    for (const fs::path& file : FilesIn(stored))
    {
        const fs::path copy = dataFolder / file.filename();
        fs::copy_file(file, copy);
        const std::uintmax_t records = (fs::file_size(copy) - header) / ObservationRecord::size;
        if (StartsHalfHeld(scenario))
            fs::resize_file(copy, header + records / 2 * ObservationRecord::size);
    }
}

// One import and its counts.
void ImportRound(const ImportOptions& options, const TestHost& host, Figures& figures)
{
    RecordingReporter reporter(RecordingReporter::keepTally);
    ImportRun run(options, reporter, host.Installation());
    run.Run();
    figures.imported = ImportRunTestAccess::ImportedCount(run);
    figures.skipped = ImportRunTestAccess::SkippedCount(run);
    figures.rejected = reporter.tally.rejected + reporter.tally.warnings;
    figures.errors = reporter.tally.errors;
    figures.countMessages = reporter.tally.counts;
    std::snprintf(figures.firstError, sizeof figures.firstError, "%s", reporter.firstError.utf8_str().data());
}

// One check of the import, its counts taken as the import's would be: what
// it would add, skip and reject.
void CheckRound(const ImportOptions& options, const TestHost& host, Figures& figures)
{
    const CheckReport report = ImportCheck(options, host.Installation()).Run();
    figures.imported = figures.skipped = figures.rejected = 0;
    for (const CheckReport::Observer& observer : report.observers)
    {
        figures.imported += observer.toAdd;
        figures.skipped += options.skipStored ? observer.alreadyStored : 0;
        figures.rejected += observer.rejected;
    }
    figures.errors = static_cast<long>(report.problems.size());
    figures.countMessages = report.problems.empty() ? 1 : 0;
    if (!report.problems.empty())
        std::snprintf(figures.firstError, sizeof figures.firstError, "%s",
                      report.problems[0].message.utf8_str().data());
}

// One format's run, in a host installation of its own in the data folder,
// whose program folder gets a copy of the catalogue.  The source files are in
// the page cache from being written, for the run and for the floor alike.
Figures MeasureFormat(SourceFormat format, Scenario scenario, const fs::path& root,
                      const std::vector<std::string>& codes)
{
    Figures figures;
    const std::string name = FolderName(format);
    const fs::path sourceFolder = root / name;
    TestHost::Options inDataFolder;
    inDataFolder.parentFolder = wxString::FromUTF8(root.u8string());
    const TestHost host(inDataFolder);
    const fs::path programFolder = fs::u8path(host.Root().File("program"));
    const fs::path dataFolder = fs::u8path(host.Root().File("data"));
    fs::copy_file(root / "program" / "stars.db", programFolder / "stars.db");

    ImportOptions options;
    options.sourceFolder = sourceFolder.string();
    options.format = format;
    options.skipStored = scenario != Scenario::plain && scenario != Scenario::check;
    for (const std::string& code : codes)
        options.observers.Add(code);

    // Each round imports into the data folder as the scenario lays it out;
    // the figures of the run are the median round's, the counts those of the
    // last.
    figures.residentBeforeBytes = ProcessFigures::ResidentBytes();
    std::vector<double> times;
    std::vector<double> cpuTimes;
    std::vector<double> userTimes;
    for (int round = 0; round < rounds; ++round)
    {
        LayOutDataFolder(scenario, dataFolder, StoredFolder(root, format));
        FloorFiles::Settle(root);
        const double cpuBefore = ProcessFigures::CpuSeconds();
        const double userBefore = ProcessFigures::UserSeconds();
        const auto start = std::chrono::steady_clock::now();
        if (IsCheck(scenario))
            CheckRound(options, host, figures);
        else
            ImportRound(options, host, figures);
        times.push_back(Seconds(start));
        cpuTimes.push_back(ProcessFigures::CpuSeconds() - cpuBefore);
        userTimes.push_back(ProcessFigures::UserSeconds() - userBefore);
        host.Observations().Discard();
        host.Catalogue().Release();
    }
    figures.importSeconds = SpreadOf(times);
    figures.importCpuSeconds = SpreadOf(cpuTimes);
    figures.importUserSeconds = SpreadOf(userTimes);
    figures.peakResidentBytes = ProcessFigures::PeakResidentBytes();
    if (scenario == Scenario::plain)
        fs::copy(dataFolder, StoredFolder(root, format));

    std::vector<fs::path> sources = FilesIn(sourceFolder);
    sources.push_back(programFolder / "stars.db");
    for (const fs::path& path : sources)
    {
        if (path.filename() != "c_eszl.dbf" && path.filename() != "C_cszot.dbf" && path.filename() != "stars.db")
            continue;
        figures.sourceTableBytes += static_cast<double>(fs::file_size(path));
    }
    std::vector<std::uintmax_t> outputSizes;
    for (const fs::path& path : FilesIn(dataFolder))
    {
        outputSizes.push_back(fs::file_size(path));
        figures.outputBytes += static_cast<double>(outputSizes.back());
        figures.largestObservationFile =
            std::max(figures.largestObservationFile, static_cast<double>(outputSizes.back()));
    }
    // An import again is set beside the plain import, not beside the floor.
    if (scenario == Scenario::plain)
        MeasureFloor(sources, outputSizes, root, root / (name + "-floor"), figures);
    return figures;
}

fs::path FiguresFile(const fs::path& root, const std::string& name)
{
    return root / (name + ".figures");
}

// Measures one format in a fresh process (this program started again with
// --measure in the data folder), so that its peak memory is its own and no
// memory of the data generation is there for the run to reuse.
bool RunChild(SourceFormat format, Scenario scenario, const fs::path& root, Figures& figures)
{
    const std::string name = FolderName(format) + ScenarioSuffix(scenario);
    if (ChildProcess::Measure(name, root) != 0)
        return false;
    std::ifstream result(FiguresFile(root, name), std::ios::binary);
    return static_cast<bool>(result.read(reinterpret_cast<char*>(&figures), sizeof figures));
}

// The child's side: --measure <format folder name><scenario suffix>, in the
// data folder.
int Measure(const std::string& measureName)
{
    std::optional<SourceFormat> format;
    Scenario scenario = Scenario::plain;
    for (const SourceFormat candidate : {SourceFormat::KSOLO, SourceFormat::PCObs, SourceFormat::VALT_ESZ})
    {
        for (const Scenario candidateScenario : scenarios)
        {
            if (FolderName(candidate) + ScenarioSuffix(candidateScenario) == measureName)
            {
                format = candidate;
                scenario = candidateScenario;
            }
        }
    }
    if (!format)
        return 2;
    try
    {
        const fs::path root = fs::current_path();
        const Figures figures = MeasureFormat(*format, scenario, root, BenchmarkData::ObserverCodes(observerCount));
        std::ofstream result(FiguresFile(root, measureName), std::ios::binary);
        return result.write(reinterpret_cast<const char*>(&figures), sizeof figures) && result.flush() ? 0 : 1;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "%s: %s\n", InfoOf(*format).name, error.what());
        return 1;
    }
}

const char* Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// The run's time and processor time, in all and a record, with the lowest
// and highest round.
void PrintTimes(long observations, const Figures& figures)
{
    const double records = static_cast<double>(observations);
    std::printf("  time         %.2f s, %.0f records per second (rounds %.2f to %.2f s)\n",
                figures.importSeconds.median, records / figures.importSeconds.median, figures.importSeconds.low,
                figures.importSeconds.high);
    std::printf("  processor    %.3f s, %.3f us per record (rounds %.3f to %.3f s; user time %.3f s)\n",
                figures.importCpuSeconds.median, figures.importCpuSeconds.median / records * 1e6,
                figures.importCpuSeconds.low, figures.importCpuSeconds.high, figures.importUserSeconds.median);
}

// The run's time beside the floor's; false when a goal is missed.
bool PrintAgainstFloor(long observations, const Figures& figures)
{
    const double records = static_cast<double>(observations);
    const double floorPerRecord = figures.floorCpuSeconds.median / records;
    const double ownPerRecord = (figures.importCpuSeconds.median - figures.floorCpuSeconds.median) / records;
    const double ratio = figures.importSeconds.median / figures.floorSeconds.median;
    std::printf("  floor        %.2f s, processor %.3f s, %.0f ns per record (read %.1f MiB, write and flush %.1f "
                "MiB; rounds %.2f to %.2f s)\n",
                figures.floorSeconds.median, figures.floorCpuSeconds.median, floorPerRecord * 1e9,
                figures.sourceBytes / mebibyte, figures.outputBytes / mebibyte, figures.floorSeconds.low,
                figures.floorSeconds.high);
    std::printf("  own time     %.0f ns per record, the run's processor time less the floor's (goal <= %.0f ns): %s\n",
                ownPerRecord * 1e9, ownNanosecondsGoal, Verdict(ownPerRecord * 1e9 <= ownNanosecondsGoal));
    std::printf("  ratio        %.2f (goal <= %.1f): %s\n", ratio, ratioGoal, Verdict(ratio <= ratioGoal));
    return ratio <= ratioGoal && ownPerRecord * 1e9 <= ownNanosecondsGoal;
}

// False when the run did not import what the data hold; withinGoals is
// cleared when a figure misses its goal.
bool Print(const std::string& title, long observations, long expectedRejections, const Figures& figures,
           bool& withinGoals)
{
    const double importPeak = figures.peakResidentBytes - figures.residentBeforeBytes;
    const double memoryGoal = memoryGoalFactor * figures.largestObservationFile + figures.sourceTableBytes;

    std::printf("\n%s\n", title.c_str());
    std::printf("  records      %ld read, %ld imported, %ld rejected (expected %ld)\n", observations, figures.imported,
                figures.rejected, expectedRejections);
    if (figures.errors > 0 || figures.countMessages != 1)
        std::printf("  RUN FAILED   %ld errors: %s\n", figures.errors, figures.firstError);
    PrintTimes(observations, figures);
    const bool timesMet = PrintAgainstFloor(observations, figures);
    std::printf("  peak memory  %.1f MiB for the run, %.1f MiB for the process "
                "(goal < %.1f MiB = %.0f x %.1f MiB largest .obs + %.1f MiB source tables): %s\n",
                importPeak / mebibyte, figures.peakResidentBytes / mebibyte, memoryGoal / mebibyte, memoryGoalFactor,
                figures.largestObservationFile / mebibyte, figures.sourceTableBytes / mebibyte,
                Verdict(importPeak < memoryGoal));
    const bool complete = figures.errors == 0 && figures.countMessages == 1
                          && figures.imported + figures.rejected == observations
                          && figures.rejected == expectedRejections;
    if (!complete)
        std::printf("  INCOMPLETE   the run did not import what the data hold\n");
    withinGoals = withinGoals && timesMet && importPeak < memoryGoal;
    return complete;
}

// An import again, set beside the plain import of the same format.  False
// when the run did not import or skip what the data hold.
bool PrintAgain(SourceFormat format, Scenario scenario, long observations, long expectedRejections,
                const Figures& figures, const Figures& plain, bool& withinGoals)
{
    const double timeRatio = figures.importSeconds.median / plain.importSeconds.median;
    const double importPeak = figures.peakResidentBytes - figures.residentBeforeBytes;
    const double plainPeak = plain.peakResidentBytes - plain.residentBeforeBytes;
    // The files are imported one at a time: the largest one's records are
    // the most that the index holds at once.
    const double largestRecords = (figures.largestObservationFile - 8) / ObservationRecord::size;
    const double extraPerRecord = (importPeak - plainPeak) / largestRecords;

    std::printf("\n%s again (%s held, box ticked)\n", InfoOf(format).name,
                scenario == Scenario::again ? "all" : "half");
    std::printf("  records      %ld read, %ld imported, %ld skipped, %ld rejected (expected %ld)\n", observations,
                figures.imported, figures.skipped, figures.rejected, expectedRejections);
    if (figures.errors > 0 || figures.countMessages != 1)
        std::printf("  RUN FAILED   %ld errors: %s\n", figures.errors, figures.firstError);
    PrintTimes(observations, figures);
    std::printf("  vs plain     %.2f times its time (goal <= %.1f with all held): %s\n", timeRatio, againTimeGoal,
                scenario == Scenario::half ? "no goal" : Verdict(timeRatio <= againTimeGoal));
    std::printf("  peak memory  %.1f MiB for the run, %+.1f MiB beside the plain import's, %.1f bytes per record "
                "of the largest .obs (goal <= %.0f): %s\n",
                importPeak / mebibyte, (importPeak - plainPeak) / mebibyte, extraPerRecord, againBytesPerRecordGoal,
                Verdict(extraPerRecord <= againBytesPerRecordGoal));
    const bool skippedWhatWasHeld =
        scenario == Scenario::again ? figures.imported == 0 : figures.imported > 0 && figures.skipped > 0;
    const bool complete = figures.errors == 0 && figures.countMessages == 1 && skippedWhatWasHeld
                          && figures.imported + figures.skipped + figures.rejected == observations
                          && figures.rejected == expectedRejections;
    if (!complete)
        std::printf("  INCOMPLETE   the run did not import or skip what the data hold\n");
    withinGoals = withinGoals && extraPerRecord <= againBytesPerRecordGoal
                  && (scenario == Scenario::half || timeRatio <= againTimeGoal);
    return complete;
}

// A check of the import, set beside the import of the same case: the plain
// import, or the import again with half of the records held.  The index of
// similar records holds the records the observer's file was loaded with.
// False when the check did not count what the data hold.
bool PrintCheck(SourceFormat format, Scenario scenario, long observations, long expectedRejections,
                const Figures& figures, const Figures& import, const Figures& plain, bool& withinGoals)
{
    const double timeRatio = figures.importSeconds.median / import.importSeconds.median;
    const double checkPeak = figures.peakResidentBytes - figures.residentBeforeBytes;
    const double importPeak = import.peakResidentBytes - import.residentBeforeBytes;
    const double largestRecords = (plain.largestObservationFile - 8) / ObservationRecord::size;
    const double extraPerRecord = (checkPeak - importPeak) / largestRecords;

    std::printf("\n%s check%s\n", InfoOf(format).name,
                scenario == Scenario::check ? "" : " (half held, box ticked)");
    std::printf("  records      %ld read, %ld to add, %ld skipped, %ld rejected (expected %ld)\n", observations,
                figures.imported, figures.skipped, figures.rejected, expectedRejections);
    if (figures.errors > 0 || figures.countMessages != 1)
        std::printf("  CHECK FAILED %ld problems: %s\n", figures.errors, figures.firstError);
    PrintTimes(observations, figures);
    std::printf("  vs import    %.2f times its time (goal <= %.1f): %s\n", timeRatio, checkTimeGoal,
                Verdict(timeRatio <= checkTimeGoal));
    std::printf("  peak memory  %.1f MiB for the check, %+.1f MiB beside the import's, %.1f bytes per record of the "
                "largest .obs (goal <= %.0f): %s\n",
                checkPeak / mebibyte, (checkPeak - importPeak) / mebibyte, extraPerRecord, checkBytesPerRecordGoal,
                Verdict(extraPerRecord <= checkBytesPerRecordGoal));
    const bool complete = figures.errors == 0 && figures.countMessages == 1 && figures.imported == import.imported
                          && figures.skipped == import.skipped && figures.rejected == expectedRejections;
    if (!complete)
        std::printf("  INCOMPLETE   the check did not count what the import stores\n");
    withinGoals = withinGoals && timeRatio <= checkTimeGoal && extraPerRecord <= checkBytesPerRecordGoal;
    return complete;
}

void Usage(const char* program, std::FILE* out)
{
    std::fprintf(out,
                 "usage: %s [--observations N] [--large N] [--folder DIR] [--format ksolo|pcobs|valt_esz]\n"
                 "          [--keep]\n"
                 "  --observations  observations per format (default 1000000)\n"
                 "  --large         observations per format of the large archive, plain import only\n"
                 "                  (default 10000000; 0, or not more than --observations, leaves it out)\n"
                 "  --folder        where the temporary data folder goes (default the system's\n"
                 "                  temporary folder: $TMPDIR or /tmp on Linux, %%TEMP%% on Windows)\n"
                 "  --format        measure only this format (may be given more than once)\n"
                 "  --keep          keep the generated data\n",
                 program);
}

bool ParseArguments(int argc, char** argv, Settings& settings)
{
    settings.parentFolder = fs::temp_directory_path();
    bool formatsGiven = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--observations" && hasValue)
        {
            settings.observations = std::strtol(argv[++i], nullptr, 10);
            if (settings.observations < observerCount)
                return false;
        }
        else if (argument == "--folder" && hasValue)
            settings.parentFolder = argv[++i];
        else if (argument == "--format" && hasValue)
        {
            const std::string format = argv[++i];
            if (!formatsGiven)
                settings.formats.clear();
            formatsGiven = true;
            if (format == "ksolo")
                settings.formats.push_back(SourceFormat::KSOLO);
            else if (format == "pcobs")
                settings.formats.push_back(SourceFormat::PCObs);
            else if (format == "valt_esz")
                settings.formats.push_back(SourceFormat::VALT_ESZ);
            else
                return false;
        }
        else if (argument == "--large" && hasValue)
            settings.largeObservations = std::strtol(argv[++i], nullptr, 10);
        else if (argument == "--keep")
            settings.keep = true;
        else
            return false;
    }
    return true;
}

// A new folder of the run's own in the parent folder.
fs::path MakeDataFolder(const fs::path& parent)
{
    std::random_device seed;
    std::mt19937 pick(seed());
    for (int tries = 0; tries < 100; ++tries)
    {
        const fs::path folder = parent / ("pelgath-benchmark-" + std::to_string(pick() % 1000000));
        if (fs::create_directory(folder))
            return folder;
    }
    throw std::runtime_error("cannot create a folder in " + parent.string());
}

// Each format's source files in a folder of its own in the data folder, and
// the catalogue in its program folder.
void WriteData(BenchmarkData& data, const fs::path& root, const std::vector<SourceFormat>& formats)
{
    const auto start = std::chrono::steady_clock::now();
    fs::create_directories(root / "program");
    data.WriteCatalogue((root / "program").string());
    for (const SourceFormat format : formats)
    {
        const fs::path folder = root / FolderName(format);
        fs::create_directories(folder);
        if (format == SourceFormat::KSOLO)
            data.WriteKsolo(folder.string());
        else if (format == SourceFormat::PCObs)
            data.WritePcobs(folder.string());
        else
            data.WriteValtEsz(folder.string());
    }
    std::printf("Data generated in %.1f s\n", Seconds(start));
}

// The format's plain import, then its imports again and the checks of the
// plain and the half-held case; false when a measurement failed.
bool MeasureRows(SourceFormat format, const BenchmarkData& data, const fs::path& root, Figures& plain,
                 bool& withinGoals)
{
    const long rejections = format == SourceFormat::VALT_ESZ ? data.valtEszRejections() : 0;
    if (!RunChild(format, Scenario::plain, root, plain))
    {
        std::printf("\n%s\n  the measurement failed\n", InfoOf(format).name);
        return false;
    }
    // The imports again start from the files that the plain import stored.
    if (!Print(InfoOf(format).name, data.observations(), rejections, plain, withinGoals))
        return false;
    bool measured = true;
    Figures half;
    for (const Scenario scenario : {Scenario::again, Scenario::half})
    {
        Figures again;
        if (!RunChild(format, scenario, root, again))
        {
            std::printf("\n%s again\n  the measurement failed\n", InfoOf(format).name);
            measured = false;
            continue;
        }
        measured = PrintAgain(format, scenario, data.observations(), rejections, again, plain, withinGoals) && measured;
        if (scenario == Scenario::half)
            half = again;
    }
    for (const Scenario scenario : {Scenario::check, Scenario::checkHalf})
    {
        Figures check;
        if (!RunChild(format, scenario, root, check))
        {
            std::printf("\n%s check\n  the measurement failed\n", InfoOf(format).name);
            measured = false;
            continue;
        }
        const Figures& import = scenario == Scenario::check ? plain : half;
        measured =
            PrintCheck(format, scenario, data.observations(), rejections, check, import, plain, withinGoals) && measured;
    }
    return measured;
}

// The format's plain import of the large archive, in a data folder of its
// own, set beside the smaller archive's plain import.  False when the
// measurement failed.
bool MeasureLarge(SourceFormat format, BenchmarkData& data, const fs::path& largeRoot, const Figures& plain,
                  long plainObservations, bool& withinGoals)
{
    WriteData(data, largeRoot, {format});
    const long rejections = format == SourceFormat::VALT_ESZ ? data.valtEszRejections() : 0;
    const std::string title = std::string(InfoOf(format).name) + ", " + std::to_string(data.observations())
                              + " observations";
    Figures large;
    if (!RunChild(format, Scenario::plain, largeRoot, large))
    {
        std::printf("\n%s\n  the measurement failed\n", title.c_str());
        return false;
    }
    if (!Print(title, data.observations(), rejections, large, withinGoals))
        return false;
    const double perRecord = large.importCpuSeconds.median / static_cast<double>(data.observations());
    const double plainPerRecord = plain.importCpuSeconds.median / static_cast<double>(plainObservations);
    const double timeRatio = perRecord / plainPerRecord;
    std::printf("  vs %-9ld %.3f us against %.3f us of processor time per record, %.2f times (goal <= %.1f): %s;\n"
                "               peak memory for the run %.1f MiB against %.1f MiB\n",
                plainObservations, perRecord * 1e6, plainPerRecord * 1e6, timeRatio, largeTimeGoal,
                Verdict(timeRatio <= largeTimeGoal), (large.peakResidentBytes - large.residentBeforeBytes) / mebibyte,
                (plain.peakResidentBytes - plain.residentBeforeBytes) / mebibyte);
    withinGoals = withinGoals && timeRatio <= largeTimeGoal;
    return true;
}

// Each format whose plain import was measured, again on the large archive.
// Without --keep each format's large files go once it is measured, so that
// the disk holds one of them at a time.
bool MeasureLargeArchive(const Settings& settings, const fs::path& root,
                         const std::vector<std::pair<SourceFormat, Figures>>& plains, bool& withinGoals)
{
    const fs::path largeRoot = root / "large";
    std::printf("\nLarge archive: %ld observations over %d observers per format\n", settings.largeObservations,
                observerCount);
    BenchmarkData data(settings.largeObservations, observerCount, catalogueNames, starTableRecords);
    bool measured = true;
    for (const auto& [format, plain] : plains)
    {
        measured = MeasureLarge(format, data, largeRoot, plain, settings.observations, withinGoals) && measured;
        if (!settings.keep)
            fs::remove_all(largeRoot);
    }
    return measured;
}

int Benchmark(const Settings& settings)
{
    const fs::path root = MakeDataFolder(settings.parentFolder);

    std::printf("Import benchmark: %ld observations over %d observers per format, a %d-name catalogue, "
                "a %d-record star table\n",
                settings.observations, observerCount, catalogueNames, starTableRecords);
    std::printf("Data folder: %s\n", root.string().c_str());

    BenchmarkData data(settings.observations, observerCount, catalogueNames, starTableRecords);
    WriteData(data, root, settings.formats);
    bool withinGoals = true;
    bool measured = true;
    std::vector<std::pair<SourceFormat, Figures>> plains;
    for (const SourceFormat format : settings.formats)
    {
        Figures plain;
        const bool rows = MeasureRows(format, data, root, plain, withinGoals);
        measured = rows && measured;
        if (rows)
            plains.emplace_back(format, plain);
    }
    if (!plains.empty() && settings.largeObservations > settings.observations)
        measured = MeasureLargeArchive(settings, root, plains, withinGoals) && measured;
    if (measured)
        std::printf("\n%s\n",
                    withinGoals ? "Every format is within its goals." : "Some figures are NOT within their goals.");

    if (settings.keep)
        std::printf("Data kept in %s\n", root.string().c_str());
    else
        fs::remove_all(root);
    // Missed goals are figures to read, not a failure; a run that failed is.
    return measured ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--measure") == 0)
    {
        const int status = Measure(argv[2]);
        // No exit handlers: the global tables were emptied by the measurement.
        std::fflush(stderr);
        std::_Exit(status);
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0)
    {
        Usage(argv[0], stdout);
        return 0;
    }
    try
    {
        Settings settings;
        if (!ParseArguments(argc, argv, settings))
        {
            Usage(argv[0], stderr);
            return 2;
        }
        return Benchmark(settings);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "benchmark: %s\n", error.what());
        return 1;
    }
}
