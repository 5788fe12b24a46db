/*
 * Wraps one binary file handle and remembers why opening or reading failed. Open clears that
 * memory first. After a failed read, Read gives nothing until the next Open.
 */
#include "import/source/SourceFile.h"

#include "store/PlatformFiles.h"

#include <wx/wxcrt.h>

SourceFile::~SourceFile()
{
    Close();
}

bool SourceFile::Open(const wxString& path)
{
    Close();
    failure = SystemError();
    readFailed = false;
    file = wxFopen(path, "rb");
    if (file == nullptr)
    {
        failure = SystemError::OfLastCall();
        return false;
    }
    failure = PlatformFiles::WhyNotAFile(file);
    if (!failure.IsSet())
        return true;
    // Closing leaves `failure` as it is, so the reason survives for error().
    Close();
    return false;
}

void SourceFile::Close()
{
    if (file != nullptr)
        std::fclose(file);
    file = nullptr;
}

std::size_t SourceFile::Read(void* buffer, std::size_t size)
{
    if (file == nullptr || readFailed)
        return 0;
    const std::size_t got = std::fread(buffer, 1, size, file);
    // A short count alone may just be the end of the file; ferror tells a real failure apart.
    if (got < size && std::ferror(file))
    {
        failure = SystemError::OfLastCall();
        readFailed = true;
    }
    return got;
}

bool SourceFile::Seek(long long offset)
{
    return file != nullptr && offset >= 0 && PlatformFiles::SeekFile(file, offset);
}

long long SourceFile::Length() const
{
    return file != nullptr ? PlatformFiles::FileLength(file) : -1;
}
