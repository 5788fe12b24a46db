#ifndef PELGATH_FILEMAPPING_H
#define PELGATH_FILEMAPPING_H

#include <wx/string.h>

#include <cstddef>
#include <string_view>

// A file's bytes mapped read-only into memory, for a large source table that
// is read once and then looked at in place: its pages are those the system
// already holds for the file, so they are neither copied nor taken fresh and
// cleared one by one, which costs more than the reading itself.  The mapping
// is the file as it was when mapped; a file that another program cuts short
// meanwhile may end the program on Linux (Windows does not let the file be
// cut while it is mapped).  Each system's side is in a file of its own, which
// the build picks: FileMappingPosix.cpp and FileMappingWindows.cpp.
class FileMapping
{
public:
    FileMapping() = default;
    ~FileMapping();
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;

    // False, with nothing mapped, when the file cannot be mapped: an empty
    // file, a file system that maps nothing, no address room.  The caller
    // then reads the file instead; no failure is logged.
    bool Map(const wxString& path);
    void Unmap();

    std::string_view bytes() const { return std::string_view(start, size); }

private:
    const char* start = nullptr;
    std::size_t size = 0;
};

#endif
