#include "store/FileState.h"

#include <windows.h>

#include <io.h>

namespace
{
FileState Described(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(file, &information))
        return FileState(FileState::Kind::unknown, SystemError::OfLastCall());
    FileState::Kind kind = FileState::Kind::file;
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        kind = FileState::Kind::folder;
    else if (GetFileType(file) != FILE_TYPE_DISK)
        kind = FileState::Kind::other;
    const auto joined = [](DWORD high, DWORD low) { return std::uint64_t{high} << 32 | low; };
    return FileState(kind, information.dwVolumeSerialNumber,
                     joined(information.nFileIndexHigh, information.nFileIndexLow),
                     static_cast<std::int64_t>(joined(information.nFileSizeHigh, information.nFileSizeLow)),
                     static_cast<std::int64_t>(joined(information.ftLastWriteTime.dwHighDateTime,
                                                      information.ftLastWriteTime.dwLowDateTime)));
}
} // namespace

// Opened for its attributes alone and shared every way, a file is looked at
// even while another program holds it open without sharing.  Only "no such file" and "no
// such folder" (as ENOENT covers both on Linux) mean that nothing is there.
FileState FileState::OfPath(const wxString& path)
{
    const HANDLE file = CreateFileW(path.wc_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        const SystemError why = SystemError::OfLastCall();
        if (why.code() == ERROR_FILE_NOT_FOUND || why.code() == ERROR_PATH_NOT_FOUND)
            return FileState(Kind::absent, SystemError());
        return FileState(Kind::unknown, why);
    }
    const FileState state = Described(file);
    CloseHandle(file);
    return state;
}

FileState FileState::OfOpenFile(int descriptor)
{
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    if (file == INVALID_HANDLE_VALUE)
        return FileState(Kind::unknown, SystemError(ERROR_INVALID_HANDLE));
    return Described(file);
}
