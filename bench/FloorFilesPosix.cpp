/*
 * Does the floor's reading, writing and flushing with plain POSIX descriptors. Files are taken one
 * after another through the caller's one buffer, whose size sets how much a call moves, so it must
 * not be empty. Reading overwrites the buffer, and a later write puts out whatever it then holds.
 */
#include "FloorFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

double FloorFiles::ReadAll(const std::vector<fs::path>& files, std::vector<char>& buffer)
{
    double total = 0;
    for (const fs::path& path : files)
    {
        const int file = open(path.c_str(), O_RDONLY);
        if (file < 0)
            throw std::runtime_error("cannot read " + path.string());
        ssize_t got;
        // Ends on 0 at the end of the file or on -1 for an error; the descriptor is closed before
        // the two are told apart, so the throw leaves nothing open.
        while ((got = read(file, buffer.data(), buffer.size())) > 0)
            total += static_cast<double>(got);
        close(file);
        if (got < 0)
            throw std::runtime_error("cannot read " + path.string());
    }
    return total;
}

void FloorFiles::WriteAndFlush(const fs::path& folder, const std::vector<std::uintmax_t>& sizes,
                               const std::vector<char>& buffer)
{
    for (std::size_t index = 0; index < sizes.size(); ++index)
    {
        const fs::path path = FloorFile(folder, index);
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0)
            throw std::runtime_error("cannot create " + path.string());
        // With a 1 MiB buffer, 2.5 MiB goes out as 1, 1 and 0.5 MiB, each from the buffer's start.
        // A short write only lowers what is left by what was taken. A size of 0 still creates and
        // flushes an empty file.
        for (std::uintmax_t left = sizes[index]; left > 0;)
        {
            const ssize_t written = write(file, buffer.data(), Chunk(left, buffer));
            if (written <= 0)
            {
                close(file);
                throw std::runtime_error("cannot write " + path.string());
            }
            left -= static_cast<std::uintmax_t>(written);
        }
        if (fsync(file) != 0 || close(file) != 0)
            throw std::runtime_error("cannot flush " + path.string());
    }
}

void FloorFiles::Settle(const fs::path&)
{
    sync();
}
