/*
 * Wraps a C file handle opened in binary mode. A null handle means closed, and Read, Seek and
 * Length then return 0, false and -1.
 */
#include "import/SourceFile.h"

#include "store/PlatformFiles.h"

#include <wx/wxcrt.h>

SourceFile::~SourceFile()
{
    Close();
}

bool SourceFile::Open(const wxString& path)
{
    Close();
    openError = SystemError();
    file = wxFopen(path, "rb");
    if (file == nullptr)
    {
        openError = SystemError::OfLastCall();
        return false;
    }
    // A successful wxFopen is not enough, since a folder can be opened on Linux; a reason set here
    // turns the open into a failure.
    openError = PlatformFiles::WhyNotAFile(file);
    if (!openError.IsSet())
        return true;
    // Close leaves openError alone, so error() still gives the reason.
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
    return file != nullptr ? std::fread(buffer, 1, size, file) : 0;
}

bool SourceFile::Seek(long long offset)
{
    return file != nullptr && offset >= 0 && PlatformFiles::SeekFile(file, offset);
}

long long SourceFile::Length() const
{
    return file != nullptr ? PlatformFiles::FileLength(file) : -1;
}
