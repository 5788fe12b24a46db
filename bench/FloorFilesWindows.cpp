/*
 * Does the floor's reading, writing and flushing with Win32 file calls. Each file is opened into a
 * Handle that lives for one turn of the loop, so it is closed before the next file is opened, and
 * also when an error is thrown. The caller's buffer must not be empty, as its size sets the length
 * of each read and caps each write.
 */
#include "FloorFiles.h"

#include <wx/msw/wrapwin.h>

#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace
{
// Owns one file handle and closes it when it goes out of scope. The test is against
// INVALID_HANDLE_VALUE because CreateFileW reports failure with that value and not with null.
class Handle
{
public:
    explicit Handle(HANDLE handle)
        : handle(handle)
    {
    }
    ~Handle()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    // A copy would close the same handle a second time.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool Valid() const { return handle != INVALID_HANDLE_VALUE; }
    operator HANDLE() const { return handle; }

private:
    HANDLE handle;
};
} // namespace

double FloorFiles::ReadAll(const std::vector<fs::path>& files, std::vector<char>& buffer)
{
    double total = 0;
    for (const fs::path& path : files)
    {
        const Handle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid())
            throw std::runtime_error("cannot read " + path.string());
        DWORD got = 0;
        BOOL read;
        // The end of the file is a successful read of 0 bytes, so both results are needed: got
        // ends the loop there, and read tells a failure from it afterwards.
        while ((read = ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) && got > 0)
            total += static_cast<double>(got);
        if (!read)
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
        const Handle file(
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid())
            throw std::runtime_error("cannot create " + path.string());
        for (std::uintmax_t left = sizes[index]; left > 0;)
        {
            DWORD written = 0;
            if (!WriteFile(file, buffer.data(), static_cast<DWORD>(Chunk(left, buffer)), &written, nullptr)
                || written == 0)
                throw std::runtime_error("cannot write " + path.string());
            left -= written;
        }
        // Must come while the handle is still open; closing alone does not wait for the data to
        // reach the disk.
        if (!FlushFileBuffers(file))
            throw std::runtime_error("cannot flush " + path.string());
    }
}

void FloorFiles::Settle(const fs::path& folder)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    {
        if (!entry.is_regular_file())
            continue;
        // FlushFileBuffers needs write access, though nothing is written here. Sharing for reading
        // and writing lets files open elsewhere be opened too, if their own sharing allows it.
        const Handle file(CreateFileW(entry.path().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        // A file that cannot be opened is passed over, and the flush's result does not stop the
        // walk.
        if (file.Valid())
            FlushFileBuffers(file);
    }
}
