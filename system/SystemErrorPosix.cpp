#include "system/SystemError.h"

#include <wx/strconv.h>

#include <cerrno>
#include <cstring>

SystemError SystemError::OfLastCall()
{
    return SystemError(static_cast<unsigned long>(errno));
}

// Linux opens a folder for reading and refuses to read it.
SystemError SystemError::OfFolder()
{
    return SystemError(EISDIR);
}

wxString SystemError::SystemText(unsigned long code)
{
    // strerror speaks the language of LC_MESSAGES in the encoding of the
    // locale, which the C library's converter reads.
    return wxString(std::strerror(static_cast<int>(code)), wxConvLibc);
}
