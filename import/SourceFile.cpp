#include "import/SourceFile.h"

#include "store/PlatformFiles.h"

#include <wx/wxcrt.h>

std::FILE* OpenSourceFile(const wxString& path, SystemError& why)
{
    why = SystemError();
    std::FILE* file = wxFopen(path, "rb");
    if (file == nullptr)
    {
        why = SystemError::OfLastCall();
        return nullptr;
    }
    why = PlatformFiles::WhyNotAFile(file);
    if (!why.IsSet())
        return file;
    std::fclose(file);
    return nullptr;
}
