#include "store/PlatformFiles.h"

#include "system/SystemError.h"

#include <wx/strconv.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

// Linux opens a folder and then reads nothing from it: asked here, a folder
// is refused instead of read as an empty file.
SystemError PlatformFiles::WhyNotAFile(std::FILE* file)
{
    struct stat status;
    if (fstat(fileno(file), &status) != 0)
        return SystemError::OfLastCall();
    if (S_ISDIR(status.st_mode))
        return SystemError::OfFolder();
    return SystemError();
}

long long PlatformFiles::FileLength(std::FILE* file)
{
    struct stat info;
    if (fstat(fileno(file), &info) != 0)
        return -1;
    return info.st_size;
}

bool PlatformFiles::SeekFile(std::FILE* file, long long offset)
{
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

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

bool PlatformFiles::RenameOver(const wxString& replacement, const wxString& target, SystemError& why,
                               const std::function<bool()>& mayReplace)
{
    if (!mayReplace())
        return false;
    if (std::rename(replacement.fn_str(), target.fn_str()) == 0)
        return true;
    why = SystemError::OfLastCall();
    return false;
}

void PlatformFiles::StartWriteback(int descriptor, wxFileOffset offset, wxFileOffset length)
{
    sync_file_range(descriptor, offset, length, SYNC_FILE_RANGE_WRITE);
}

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
