#include "store/FileMapping.h"

#include <windows.h>

#include <cstdint>

FileMapping::~FileMapping()
{
    Unmap();
}

bool FileMapping::Map(const wxString& path)
{
    Unmap();
    // Shared as the runtime's fopen shares a file, so that the mapping keeps
    // no other program from the table.
    const HANDLE file = CreateFileW(path.wc_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER length{};
    HANDLE mapping = nullptr;
    // An empty file cannot be mapped; nor can one past the address room.
    if (GetFileSizeEx(file, &length) && length.QuadPart > 0
        && static_cast<unsigned long long>(length.QuadPart) <= SIZE_MAX)
        mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    const void* view = mapping != nullptr ? MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0) : nullptr;
    // The view holds the file and the mapping by itself.
    if (mapping != nullptr)
        CloseHandle(mapping);
    CloseHandle(file);
    if (view == nullptr)
        return false;
    start = static_cast<const char*>(view);
    size = static_cast<std::size_t>(length.QuadPart);
    return true;
}

void FileMapping::Unmap()
{
    if (start != nullptr)
        UnmapViewOfFile(start);
    start = nullptr;
    size = 0;
}
