/*
 * Gives the tests Linux's answers: fixed ones as constants, the others by a POSIX call whose
 * result becomes a bool or a value. Two pairs of functions share state kept at file scope.
 * LimitFileSize saves what LiftFileSizeLimit puts back, and LayOutProgramsStore records the folder
 * that RemoveProgramsStore deletes, so the first of each pair must have run before the second.
 */
#include "support/TestPlatform.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string home;

// The limit and the signal's handler as LimitFileSize found them.
struct rlimit savedFileSize;
void (*savedFileSizeHandler)(int) = SIG_DFL;
} // namespace

TestPlatform::Failure TestPlatform::FileInUse()
{
    // Linux refuses to open a program for writing while it is being executed; a file that is
    // merely open elsewhere can still be written.
    return {ETXTBSY, "Text file busy"};
}

TestPlatform::Failure TestPlatform::AccessDenied()
{
    return {EACCES, "Permission denied"};
}

bool TestPlatform::ReasonsFollowTheLocale()
{
    return true;
}

const char* TestPlatform::LineEnd()
{
    return "\n";
}

std::string TestPlatform::TextFileBytes(const wxString& text)
{
    return text.utf8_string();
}

bool TestPlatform::ExpandsPercentVariables()
{
    return false;
}

std::optional<wxString> TestPlatform::WindowsFolder()
{
    return std::nullopt;
}

bool TestPlatform::FindsNamesInAnyCase()
{
    return false;
}

bool TestPlatform::NamesAreBytes()
{
    return true;
}

const char* TestPlatform::LoggedName(const char* linuxBytes, const char*)
{
    return linuxBytes;
}

bool TestPlatform::DeviceNames()
{
    return false;
}

bool TestPlatform::TemporaryNameTakesTheWholeName()
{
    return true;
}

bool TestPlatform::HugeSparseFiles()
{
    return true;
}

bool TestPlatform::WriteAfterHole(const std::string& path, unsigned long long hole, const std::string& tail)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (file < 0)
        return false;
    // Writing past the end leaves the stretch before it as the hole: a hole of 1000 and a tail of
    // 26 bytes make a file of 1026. A short write counts as a failure.
    const bool done =
        pwrite(file, tail.data(), tail.size(), static_cast<off_t>(hole)) == static_cast<ssize_t>(tail.size());
    // close stands first so that the descriptor is released even after a failed write.
    return close(file) == 0 && done;
}

bool TestPlatform::Hide(const std::string&)
{
    return true;
}

// Linux has none; the tests that need them skip before asking.
bool TestPlatform::FileAttributes()
{
    return false;
}

bool TestPlatform::SetAttributes(const std::string&, unsigned)
{
    return false;
}

unsigned TestPlatform::Attributes(const std::string&)
{
    return 0;
}

bool TestPlatform::FileModes()
{
    return true;
}

bool TestPlatform::Superuser()
{
    return geteuid() == 0;
}

bool TestPlatform::SetMode(const std::string& path, unsigned mode)
{
    // chmod is not subject to the umask, so the file gets the mode as given.
    return chmod(path.c_str(), mode) == 0;
}

unsigned TestPlatform::Mode(const std::string& path)
{
    struct stat info;
    // The mask drops the file type: 0100644 gives 0644. A failure gives all ones, which no masked
    // mode can equal.
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : ~0u;
}

unsigned TestPlatform::SetUmask(unsigned mask)
{
    return umask(mask);
}

bool TestPlatform::LimitFileSize(unsigned long long bytes)
{
    if (getrlimit(RLIMIT_FSIZE, &savedFileSize) != 0)
        return false;
    // The signal's default action would end the process; ignored, it leaves the write to fail with
    // EFBIG.
    savedFileSizeHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = savedFileSize;
    // Only the soft limit goes down. An unprivileged process could not raise a lowered hard limit
    // again.
    small.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &small) == 0;
}

void TestPlatform::LiftFileSizeLimit()
{
    // The limit is lifted before the handler returns, so that no write meets the low limit with
    // the signal in force.
    setrlimit(RLIMIT_FSIZE, &savedFileSize);
    std::signal(SIGXFSZ, savedFileSizeHandler);
}

const char* TestPlatform::AddressSpaceCannotBeCapped()
{
#ifdef __SANITIZE_ADDRESS__
    return "the sanitizers' shadow memory does not fit in a capped address space";
#else
    return nullptr;
#endif
}

unsigned long long TestPlatform::AddressSpaceInUse()
{
    long pages = 0;
    // The first number of statm is the virtual size in pages, the size that RLIMIT_AS caps: 5000
    // pages of 4096 bytes give 20480000. When it cannot be read, the answer is 0.
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE));
}

void TestPlatform::CapAddressSpace(unsigned long long bytes)
{
    // The hard limit is lowered too, so an unprivileged process cannot undo the cap.
    const struct rlimit limit = {bytes, bytes};
    setrlimit(RLIMIT_AS, &limit);
}

bool TestPlatform::SymbolicLinks()
{
    return true;
}

bool TestPlatform::MakeSymbolicLink(const std::string& target, const std::string& link)
{
    return symlink(target.c_str(), link.c_str()) == 0;
}

wxString TestPlatform::RealFolder(const char* path)
{
    // Given no buffer, realpath allocates the result, which is freed once copied. It fails when a
    // part of the path does not exist.
    char* real = realpath(path, nullptr);
    if (real == nullptr)
        return wxString();
    const wxString folder(real);
    std::free(real);
    return folder;
}

std::optional<bool> TestPlatform::OwnTaskbarButton(void*)
{
    return std::nullopt;
}

const char* TestPlatform::UserFilesVariable()
{
    return "XDG_STATE_HOME";
}

wxString TestPlatform::UserFilesFolderIn(const wxString& base)
{
    return base + "/pelgath";
}

bool TestPlatform::LayOutProgramsStore(const std::string& release)
{
    // mkdtemp writes the folder's name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/pelgath-exit-status.XXXXXX";
    if (!mkdtemp(pattern))
        return false;
    home = pattern;
    setenv("HOME", home.c_str(), 1);
    std::ofstream store(home + "/.Pelora");
    store << "ProgramRelease=" << release << "\n[Directories]\nDataPath=" << home << "\n";
    return static_cast<bool>(store);
}

void TestPlatform::RemoveProgramsStore()
{
    // rmdir takes only an empty folder, so the store file goes first.
    std::remove((home + "/.Pelora").c_str());
    rmdir(home.c_str());
}
