#include "store/ReplacementFile.h"

#include "store/PlatformFiles.h"
#include "system/SystemErrorLog.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <algorithm>

ReplacementFile::~ReplacementFile()
{
    Abandon();
}

bool ReplacementFile::Begin(const wxString& target)
{
    Abandon();
    failure = SystemError();
    changed = false;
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
    PlatformFiles::KeepModeOfTarget(temporaryPath, target);
    return true;
}

bool ReplacementFile::Write(const void* data, std::size_t size)
{
    SystemErrorLog log;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0)
    {
        // One call takes at most 1 GiB, so 2.5 GiB goes out in three parts; a short write just
        // continues from where it stopped.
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

// Left alone, the system would hold the bytes until the flush in Commit.
void ReplacementFile::StartWriteback()
{
    // Only the new range is passed: with 100 bytes handed over and 160 written, offset 100 and
    // length 60.
    PlatformFiles::StartWriteback(file.fd(), handedToDisk, written - handedToDisk);
    handedToDisk = written;
}

bool ReplacementFile::Commit(const std::optional<FileState>& loaded)
{
    changed = false;
    {
        SystemErrorLog log;
        bool done = file.Flush();
        done = file.Close() && done;
        if (!done)
            failure = log.first();
        else if (PlatformFiles::RenameOver(temporaryPath, targetPath, failure,
                                           [&] { return TargetAsLoaded(loaded); }))
        {
            temporaryPath.clear();
            return true;
        }
    }
    Abandon();
    return false;
}

// Looked at right before the rename, after the flush: what another program
// writes between this look and the rename (a few system calls on Linux, one
// on Windows) is still lost, but no longer all it wrote during the import.
bool ReplacementFile::TargetAsLoaded(const std::optional<FileState>& loaded)
{
    if (!loaded)
        return true;
    const FileState now = FileState::OfPath(targetPath);
    if (now.kind() == FileState::Kind::unknown)
    {
        failure = now.error();
        return false;
    }
    changed = !now.SameAs(*loaded);
    return !changed;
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
