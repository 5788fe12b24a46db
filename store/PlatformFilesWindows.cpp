#include "store/PlatformFiles.h"

#include "system/SystemError.h"

#include <wx/dir.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <windows.h>

#include <sys/stat.h>

#include <ctime>

// The runtime's plain fstat cuts a length to 32 bits; its 64-bit call does
// not.  The Windows runtime does not open a folder, so there the question
// only comes up for a file.
SystemError PlatformFiles::WhyNotAFile(std::FILE* file)
{
    struct _stat64 status;
    if (_fstat64(fileno(file), &status) != 0)
        return SystemError::OfLastCall();
    if (S_ISDIR(status.st_mode))
        return SystemError::OfFolder();
    return SystemError();
}

long long PlatformFiles::FileLength(std::FILE* file)
{
    struct _stat64 info;
    if (_fstat64(fileno(file), &info) != 0)
        return -1;
    return info.st_size;
}

bool PlatformFiles::SeekFile(std::FILE* file, long long offset)
{
    return _fseeki64(file, offset, SEEK_SET) == 0;
}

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

bool PlatformFiles::RenameOver(const wxString& replacement, const wxString& target, SystemError& why,
                               const std::function<bool()>& mayReplace)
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
    // Asked again before each try: the program that held the file may have
    // written it meanwhile.
    for (int wait = 1;; ++wait)
    {
        if (!mayReplace())
            return false;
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
