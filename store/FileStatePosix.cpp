#include "store/FileState.h"

#include <sys/stat.h>

#include <cerrno>

namespace
{
FileState Described(const struct stat& status)
{
    FileState::Kind kind = FileState::Kind::other;
    if (S_ISREG(status.st_mode))
        kind = FileState::Kind::file;
    else if (S_ISDIR(status.st_mode))
        kind = FileState::Kind::folder;
    const std::int64_t written =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return FileState(kind, status.st_dev, status.st_ino, status.st_size, written);
}
} // namespace

// Any failure but ENOENT leaves open whether a file is there: a share that
// does not answer (EIO, ESTALE), a folder that may not be searched, a name
// that runs through a file.
FileState FileState::OfPath(const wxString& path)
{
    struct stat status;
    if (stat(path.fn_str(), &status) == 0)
        return Described(status);
    const SystemError why = SystemError::OfLastCall();
    if (why.code() == ENOENT)
        return FileState(Kind::absent, SystemError());
    return FileState(Kind::unknown, why);
}

FileState FileState::OfOpenFile(int descriptor)
{
    struct stat status;
    if (fstat(descriptor, &status) != 0)
        return FileState(Kind::unknown, SystemError::OfLastCall());
    return Described(status);
}
