#ifndef PELGATH_FLOORFILES_H
#define PELGATH_FLOORFILES_H

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

// The floor's file work, done with the system's own calls and nothing
// between them and the file: read, write, flush to the disk (on Windows
// ReadFile, WriteFile and FlushFileBuffers).  Each throws std::runtime_error
// naming the file it failed on.  Each system's calls are in a file of its
// own, which the build picks: FloorFilesPosix.cpp and FloorFilesWindows.cpp.
class FloorFiles
{
public:
    // Reads every byte of the files into the buffer, piece by piece; the
    // number of bytes read.
    static double ReadAll(const std::vector<std::filesystem::path>& files, std::vector<char>& buffer);
    // Writes files of the given sizes into the folder from the buffer and
    // flushes each to the disk, as saving the observation files does.
    static void WriteAndFlush(const std::filesystem::path& folder, const std::vector<std::uintmax_t>& sizes,
                              const std::vector<char>& buffer);
    // Leaves nothing of the folder's files waiting to be written to the disk,
    // so that what is timed next does not pay for it.  Linux syncs every file
    // system; Windows lets only an administrator flush a whole volume, so
    // there each file under the folder is flushed.
    static void Settle(const std::filesystem::path& folder);

private:
    static std::filesystem::path FloorFile(const std::filesystem::path& folder, std::size_t index);
    // The bytes of the next write: the buffer's size, or what is left.
    static std::size_t Chunk(std::uintmax_t left, const std::vector<char>& buffer);
};

#endif
