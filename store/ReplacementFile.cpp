#include "store/ReplacementFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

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
// A new file gets 0666 less the umask, as a plain create would give it; a
// replaced file keeps its own mode, since the rename puts a new file in its place.
void SetModeOfReplacement(const wxString& temporary, const wxString& target)
{
#ifndef __WINDOWS__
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
#else
    (void)temporary;
    (void)target;
#endif
}

bool RenameOver(const wxString& temporary, const wxString& target)
{
#ifdef __WINDOWS__
    return MoveFileExW(temporary.wc_str(), target.wc_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(temporary.fn_str(), target.fn_str()) == 0;
#endif
}
} // namespace

ReplacementFile::~ReplacementFile()
{
    Abandon();
}

bool ReplacementFile::Begin(const wxString& target)
{
    Abandon();
    temporaryPath = wxFileName::CreateTempFileName(target, &file);
    if (temporaryPath.empty())
        return false;
    targetPath = target;
    written = 0;
    handedToDisk = 0;
    SetModeOfReplacement(temporaryPath, target);
    return true;
}

bool ReplacementFile::Write(const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0)
    {
        const std::size_t part = file.Write(bytes, std::min<std::size_t>(size, 1u << 30));
        if (part == 0)
            return false;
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
    bool done = file.Flush();
    done = file.Close() && done;
    if (done && RenameOver(temporaryPath, targetPath))
    {
        temporaryPath.clear();
        return true;
    }
    if (done)
        wxLogSysError(_("can't commit changes to file '%s'"), targetPath);
    Abandon();
    return false;
}

void ReplacementFile::Abandon()
{
    if (file.IsOpened())
        file.Close();
    if (!temporaryPath.empty())
        wxRemoveFile(temporaryPath);
    temporaryPath.clear();
}
