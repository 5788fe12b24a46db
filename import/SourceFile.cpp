#include "import/SourceFile.h"

#include <wx/wxcrt.h>

#include <sys/stat.h>

std::FILE* OpenSourceFile(const wxString& path, SystemError& why)
{
    why = SystemError();
    std::FILE* file = wxFopen(path, "rb");
    if (file == nullptr)
    {
        why = SystemError::OfLastCall();
        return nullptr;
    }
    struct stat status;
    if (fstat(fileno(file), &status) != 0)
        why = SystemError::OfLastCall();
    else if (S_ISDIR(status.st_mode))
        why = SystemError::OfFolder();
    else
        return file;
    std::fclose(file);
    return nullptr;
}
