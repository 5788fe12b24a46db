#ifndef PELGATH_PLATFORMFILES_H
#define PELGATH_PLATFORMFILES_H

#include <wx/filefn.h>
#include <wx/string.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class SystemError;

// What the engine asks of the system where Windows and Linux answer
// differently: what an open file is, replacing a file, listing a folder, the
// bytes of the program's own text files, device names and the time zone.
// The rest of the engine reads the same on both.  Each system's bodies are in
// a file of its own, which the build picks: PlatformFilesWindows.cpp and
// PlatformFilesPosix.cpp.
class PlatformFiles
{
public:
    // Why an open file must not be read as a file's bytes: the folder's
    // reason for a folder, the system's when it cannot tell what the file
    // is; none for anything else.
    static SystemError WhyNotAFile(std::FILE* file);
    // The length of an open file in bytes, in 64 bits on both systems; -1
    // when the system cannot tell.
    static long long FileLength(std::FILE* file);
    // Moves an open file's position to `offset` bytes from its start, which
    // may lie past 2 GiB; false when the system refused.
    static bool SeekFile(std::FILE* file, long long offset);

    // Gives `replacement`, made to be renamed over `target`, what the user
    // gave the old file and the rename would lose with it.
    static void KeepModeOfTarget(const wxString& replacement, const wxString& target);
    // Renames `replacement` over `target`; false, with the system's reason in
    // `why`, when the target stays as it was.  `mayReplace` is asked right
    // before each try; when it says no, nothing is renamed and `why` is left
    // as it is.
    static bool RenameOver(const wxString& replacement, const wxString& target, SystemError& why,
                           const std::function<bool()>& mayReplace);
    // Has the system start putting `length` bytes from `offset` of the open
    // file on the disk, without waiting for it.  A hint only: a failure shows
    // up at the flush.
    static void StartWriteback(int descriptor, wxFileOffset offset, wxFileOffset length);

    struct FolderEntry
    {
        wxString name;
        // The name's bytes as the listing is sorted by.
        std::string bytes;
    };
    // The regular files directly in `folder` (a link to a file counts as the
    // file) whose names `wanted` accepts, in no particular order; hidden ones
    // only when asked for.  A folder that cannot be listed holds none.
    static std::vector<FolderEntry> ListFiles(const wxString& folder, bool withHidden,
                                              const std::function<bool(const wxString&)>& wanted);

    // Whether the system opens the names Windows reserves for devices
    // (IsWindowsDeviceName) as devices instead of files.
    static bool HasDeviceNames();

    // A path as the file system names it, on Windows in the system's code
    // page, for a line of text.
    static std::string PathBytes(const wxString& path);
    // A text of the program for a line: on Windows in the system's code page,
    // which a spreadsheet takes a text file to be in; elsewhere UTF-8.
    static std::string TextBytes(const wxString& text);

    // The computer's standard time zone in seconds west of Universal Time,
    // as the C runtime reads it from the system now.
    static long StandardZoneSecondsWest();
};

#endif
