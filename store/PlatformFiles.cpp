#include "store/PlatformFiles.h"

#include "store/SystemError.h"

#include <wx/strconv.h>

#include <sys/stat.h>

#include <ctime>

#ifdef __WINDOWS__
#include <windows.h>
#include <wx/dir.h>
#include <wx/log.h>
#else
#include <dirent.h>
#include <fcntl.h>
#endif

// The same runtime calls on both.  Linux opens a folder and then reads
// nothing from it; the Windows runtime does not open one, so there the
// question only comes up for a file.
SystemError PlatformFiles::WhyNotAFile(std::FILE* file)
{
    struct stat status;
    if (fstat(fileno(file), &status) != 0)
        return SystemError::OfLastCall();
    if (S_ISDIR(status.st_mode))
        return SystemError::OfFolder();
    return SystemError();
}

long PlatformFiles::FileLength(std::FILE* file)
{
    struct stat info;
    if (fstat(fileno(file), &info) != 0)
        return -1;
    return static_cast<long>(info.st_size);
}

#ifdef __WINDOWS__

namespace
{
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
} // namespace

// Done at the rename, not here: the rename is what replaces the file, and
// what the user gave it by then is what it keeps.
void PlatformFiles::KeepModeOfTarget(const wxString&, const wxString&)
{
}

bool PlatformFiles::RenameOver(const wxString& replacement, const wxString& target, SystemError& why)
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
        SetFileAttributesW(replacement.wc_str(), attributes & keptAttributes);
    for (int wait = 1;; ++wait)
    {
        if (MoveFileExW(replacement.wc_str(), target.wc_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        why = SystemError::OfLastCall();
        if (!isFile || !HeldByAnotherProgram(why.code()) || wait > retryWaits)
            return false;
        Sleep(wait * retryStepMilliseconds);
    }
}

// Windows has no call that only starts the writing: its cache writes a file
// out in the background by itself, and the flush waits for the rest.
void PlatformFiles::StartWriteback(int, wxFileOffset, wxFileOffset)
{
}

#else

// A new file gets 0666 less the umask, as a plain create would give it; a
// replaced file keeps its own mode, since the rename puts a new file in its place.
void PlatformFiles::KeepModeOfTarget(const wxString& replacement, const wxString& target)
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
    chmod(replacement.fn_str(), mode);
}

bool PlatformFiles::RenameOver(const wxString& replacement, const wxString& target, SystemError& why)
{
    if (std::rename(replacement.fn_str(), target.fn_str()) == 0)
        return true;
    why = SystemError::OfLastCall();
    return false;
}

void PlatformFiles::StartWriteback(int descriptor, wxFileOffset offset, wxFileOffset length)
{
    sync_file_range(descriptor, offset, length, SYNC_FILE_RANGE_WRITE);
}

#endif

#ifdef __WINDOWS__

std::vector<PlatformFiles::FolderEntry> PlatformFiles::ListFiles(const wxString& folder, bool withHidden,
                                                                  const std::function<bool(const wxString&)>& wanted)
{
    std::vector<FolderEntry> entries;
    // A folder that cannot be listed holds nothing to import; the pages and
    // the run say so in their own words, not the framework in its.
    const wxLogNull quiet;
    wxDir dir;
    if (!wxDir::Exists(folder) || !dir.Open(folder))
        return entries;
    // Hidden means the hidden or the system attribute.
    const int flags = wxDIR_FILES | (withHidden ? wxDIR_HIDDEN : 0);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, flags); more; more = dir.GetNext(&name))
    {
        // Sorted as the Linux build sorts its UTF-8 names, so that FAT,
        // network and NTFS folders all give the same order.
        if (wanted(name))
            entries.push_back({name, std::string(name.utf8_str())});
    }
    return entries;
}

#else

namespace
{
// Linux has no hidden attribute; a leading dot is its convention.
bool IsHiddenEntry(const std::string& raw)
{
    return raw[0] == '.';
}

// A name must come back to the same bytes when the path is opened; one that
// does not (not valid in the file-name encoding) would name another file, so
// it is left out.
bool NamesItself(const wxString& name, const std::string& raw)
{
    const wxScopedCharBuffer back = name.fn_str();
    return std::string(back.data(), back.length()) == raw;
}

bool IsRegularFile(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
} // namespace

// `wanted` is asked before a file is looked at: a KSOLO folder holds every
// observer's files, and each observer's pass would otherwise stat them all.
std::vector<PlatformFiles::FolderEntry> PlatformFiles::ListFiles(const wxString& folder, bool withHidden,
                                                                  const std::function<bool(const wxString&)>& wanted)
{
    std::vector<FolderEntry> entries;
    const wxScopedCharBuffer folderBytes = folder.fn_str();
    DIR* dir = opendir(folderBytes.data());
    if (dir == nullptr)
        return entries;
    std::string prefix(folderBytes.data(), folderBytes.length());
    prefix += '/';
    while (const dirent* entry = readdir(dir))
    {
        const std::string raw = entry->d_name;
        if (raw.empty() || (IsHiddenEntry(raw) && !withHidden))
            continue;
        const wxString name(raw.c_str(), wxConvFile);
        if (NamesItself(name, raw) && wanted(name) && IsRegularFile(prefix + raw))
            entries.push_back({name, raw});
    }
    closedir(dir);
    return entries;
}

#endif

#ifdef __WINDOWS__

bool PlatformFiles::HasDeviceNames()
{
    return true;
}

std::string PlatformFiles::PathBytes(const wxString& path)
{
    const auto bytes = path.mb_str(wxConvLocal);
    return bytes.data() != nullptr ? std::string(bytes.data()) : std::string();
}

std::string PlatformFiles::TextBytes(const wxString& text)
{
    const auto local = text.mb_str(wxConvLocal);
    if (local.data() != nullptr)
        return local.data();
    return text.utf8_string();
}

long PlatformFiles::StandardZoneSecondsWest()
{
    _tzset();
    return _timezone;
}

#else

// "NUL.obs" is a file on a Linux file system.
bool PlatformFiles::HasDeviceNames()
{
    return false;
}

std::string PlatformFiles::PathBytes(const wxString& path)
{
    const auto bytes = path.fn_str();
    return bytes.data() != nullptr ? std::string(bytes.data()) : std::string();
}

std::string PlatformFiles::TextBytes(const wxString& text)
{
    return text.utf8_string();
}

long PlatformFiles::StandardZoneSecondsWest()
{
    tzset();
    return timezone;
}

#endif
