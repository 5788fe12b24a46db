#include "store/ReplacementFile.h"

#include "store/SystemErrorLog.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>

#ifdef __WINDOWS__
#include <windows.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace
{
#ifdef __WINDOWS__

// What the user may have given the old file, and the rename would lose with
// it: the replacement is a new file.  Read-only is never copied: such a file
// is not replaced at all.
const DWORD keptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Another program that has the file open without delete sharing (the host
// itself, a backup tool, a virus scanner reading the file just written)
// makes the rename fail with one of these until it lets go.
bool HeldByAnotherProgram(DWORD error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// Waits of 25, 50, ... 250 ms between eleven tries, 1.4 s in all: what
// SQLite's Windows layer has long waited for such holders in the field.  A
// scanner lets go within a second; and a file held for good costs the user,
// who sees no progress while the run works, less than a second and a half
// before the message says why.
const int retryWaits = 10;
const DWORD retryStepMilliseconds = 25;

// Done at Commit, not Begin: the rename is what replaces the file, and what
// the user gave it by then is what it keeps.
void SetModeOfReplacement(const wxString&, const wxString&)
{
}

bool RenameOver(const wxString& temporary, const wxString& target, SystemError& why)
{
    const DWORD attributes = GetFileAttributesW(target.wc_str());
    const bool isFile = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    if (isFile && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
    {
        // Windows refuses to rename over a read-only file; Wine does it.
        // Either way the user's flag stands, and nothing clears it.
        why = SystemError(ERROR_ACCESS_DENIED);
        return false;
    }
    // A folder that keeps no attributes (a network share, FAT) refuses
    // this; the data still counts.
    if (isFile)
        SetFileAttributesW(temporary.wc_str(), attributes & keptAttributes);
    for (int wait = 1;; ++wait)
    {
        if (MoveFileExW(temporary.wc_str(), target.wc_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        why = SystemError::OfLastCall();
        if (!isFile || !HeldByAnotherProgram(why.code()) || wait > retryWaits)
            return false;
        Sleep(wait * retryStepMilliseconds);
    }
}

#else

// A new file gets 0666 less the umask, as a plain create would give it; a
// replaced file keeps its own mode, since the rename puts a new file in its place.
void SetModeOfReplacement(const wxString& temporary, const wxString& target)
{
    mode_t mode;
    struct stat existing;
    if (stat(target.fn_str(), &existing) == 0)
    {
        mode = existing.st_mode & 07777;
    }
    else
    {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    // A folder that keeps no modes (a FAT stick) refuses this; the data still counts.
    chmod(temporary.fn_str(), mode);
}

bool RenameOver(const wxString& temporary, const wxString& target, SystemError& why)
{
    if (std::rename(temporary.fn_str(), target.fn_str()) == 0)
        return true;
    why = SystemError::OfLastCall();
    return false;
}

#endif
} // namespace

ReplacementFile::~ReplacementFile()
{
    Abandon();
}

bool ReplacementFile::Begin(const wxString& target)
{
    Abandon();
    failure = SystemError();
    SystemErrorLog log;
    temporaryPath = wxFileName::CreateTempFileName(target, &file);
    if (temporaryPath.empty())
    {
        failure = log.first();
        return false;
    }
    targetPath = target;
    written = 0;
    handedToDisk = 0;
    SetModeOfReplacement(temporaryPath, target);
    return true;
}

bool ReplacementFile::Write(const void* data, std::size_t size)
{
    SystemErrorLog log;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0)
    {
        const std::size_t part = file.Write(bytes, std::min<std::size_t>(size, 1u << 30));
        if (part == 0)
        {
            failure = log.first();
            return false;
        }
        bytes += part;
        size -= part;
        written += static_cast<wxFileOffset>(part);
    }
    return true;
}

// Left alone, the system would hold the bytes until the flush in Commit.  A
// hint only: a failure shows up at the flush.
void ReplacementFile::StartWriteback()
{
#ifdef __linux__
    sync_file_range(file.fd(), handedToDisk, written - handedToDisk, SYNC_FILE_RANGE_WRITE);
#endif
    handedToDisk = written;
}

bool ReplacementFile::Commit()
{
    {
        SystemErrorLog log;
        bool done = file.Flush();
        done = file.Close() && done;
        if (!done)
            failure = log.first();
        else if (RenameOver(temporaryPath, targetPath, failure))
        {
            temporaryPath.clear();
            return true;
        }
    }
    Abandon();
    return false;
}

void ReplacementFile::Abandon()
{
    if (!file.IsOpened() && temporaryPath.empty())
        return;
    // The failure that led here is the caller's to report.
    SystemErrorLog log;
    if (file.IsOpened())
        file.Close();
    if (!temporaryPath.empty())
        wxRemoveFile(temporaryPath);
    temporaryPath.clear();
}
