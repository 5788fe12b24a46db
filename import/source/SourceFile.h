#ifndef PELGATH_SOURCEFILE_H
#define PELGATH_SOURCEFILE_H

#include "system/SystemError.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdio>

// A source file open for reading its bytes, for the readers of the source
// formats.  Closed again when it goes.
class SourceFile
{
public:
    SourceFile() = default;
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    // False, with the system's reason in error(), when it cannot be opened.
    // A folder opens on Linux but reads nothing, and the Windows runtime does
    // not open it at all: a source that is a folder is refused on both, so
    // that it never reads as empty.
    bool Open(const wxString& path);
    void Close();
    bool IsOpen() const { return file != nullptr; }
    // Why the last Open or Read failed, in the system's words.
    const SystemError& error() const { return failure; }

    // Up to size bytes; fewer at the end of the file, and when the system
    // failed to read (failed() then).  Nothing when closed.
    std::size_t Read(void* buffer, std::size_t size);
    // Whether a read since Open failed: the bytes after it are not known, so
    // what was read is not the whole file.
    bool failed() const { return readFailed; }
    // Offsets and lengths in 64 bits on both systems: a table past 2 GiB
    // reads to its end.
    bool Seek(long long offset);
    // The file's length in bytes, -1 when it is closed or cannot be told.
    long long Length() const;

private:
    std::FILE* file = nullptr;
    SystemError failure;
    bool readFailed = false;
};

#endif
