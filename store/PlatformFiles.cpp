#include "store/PlatformFiles.h"

#include "store/SystemError.h"

#include <sys/stat.h>

// The same runtime calls on both.  Linux opens a folder and then reads
// nothing from it; the Windows runtime does not open one, so there the
// question only comes up for a file.
SystemError PlatformFiles::WhyNotAFile(std::FILE* file)
{
    struct stat status;
    if (fstat(fileno(file), &status) != 0)
        return SystemError::OfLastCall();
    if (S_ISDIR(status.st_mode))
        return SystemError::OfFolder();
    return SystemError();
}

long PlatformFiles::FileLength(std::FILE* file)
{
    struct stat info;
    if (fstat(fileno(file), &info) != 0)
        return -1;
    return static_cast<long>(info.st_size);
}
