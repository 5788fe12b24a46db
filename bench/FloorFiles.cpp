/*
 * Names the floor's files and sizes each write for the WriteAndFlush of either system.
 */
#include "FloorFiles.h"

#include <algorithm>
#include <string>

namespace fs = std::filesystem;

fs::path FloorFiles::FloorFile(const fs::path& folder, std::size_t index)
{
    return folder / ("floor" + std::to_string(index) + ".obs");
}

std::size_t FloorFiles::Chunk(std::uintmax_t left, const std::vector<char>& buffer)
{
    // Compared in the wider type, so a large remainder is not cut before the minimum is taken.
    return static_cast<std::size_t>(std::min<std::uintmax_t>(left, buffer.size()));
}
