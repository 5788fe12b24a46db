#include "store/FileMapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

FileMapping::~FileMapping()
{
    Unmap();
}

bool FileMapping::Map(const wxString& path)
{
    Unmap();
    const int file = open(path.fn_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    struct stat status;
    void* mapped = MAP_FAILED;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
    {
        // Every page is read: they are all entered at once, instead of a
        // fault for every few.
        mapped =
            mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
    }
    // The mapping holds the file by itself.
    close(file);
    if (mapped == MAP_FAILED)
        return false;
    start = static_cast<const char*>(mapped);
    size = static_cast<std::size_t>(status.st_size);
    return true;
}

void FileMapping::Unmap()
{
    if (start != nullptr)
        munmap(const_cast<char*>(start), size);
    start = nullptr;
    size = 0;
}
