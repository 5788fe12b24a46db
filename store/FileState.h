#ifndef PELGATH_FILESTATE_H
#define PELGATH_FILESTATE_H

#include "system/SystemError.h"

#include <wx/string.h>

#include <cstdint>

// What the system says of a path, or of an open file, at one moment: whether
// anything is there and what, and for a file which one it is and how it
// stood, so that a later look tells whether another program has replaced or
// written it since.  Each system's side is in a file of its own, which the
// build picks: FileStatePosix.cpp and FileStateWindows.cpp.
class FileState
{
public:
    enum class Kind
    {
        // The system says no file is there: the one case in which a file may
        // be made new.
        absent,
        file,
        folder,
        // A device, a pipe or a socket.
        other,
        // The system could not look (a network share gone, an I/O error, a
        // folder that may not be searched): a file may well be there.
        unknown
    };

    FileState(Kind kind, SystemError why)
        : what(kind),
          why(why)
    {
    }
    // A file or a folder: its volume, its number on the volume, its size and
    // the time of its last write in the system's finest unit.
    FileState(Kind kind, std::uint64_t volume, std::uint64_t index, std::int64_t size, std::int64_t written)
        : what(kind),
          volume(volume),
          index(index),
          size(size),
          written(written)
    {
    }

    static FileState OfPath(const wxString& path);
    // The file open under the runtime's descriptor `descriptor`.
    static FileState OfOpenFile(int descriptor);

    Kind kind() const { return what; }
    // The system's reason when the kind is unknown.
    const SystemError& error() const { return why; }

    // Whether the two looks found the same file unchanged (the same file,
    // size and time of the last write) or both found none.
    bool SameAs(const FileState& other) const;

private:
    Kind what;
    SystemError why;
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    std::int64_t size = 0;
    std::int64_t written = 0;
};

#endif
