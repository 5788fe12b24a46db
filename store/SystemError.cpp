#include "store/SystemError.h"

#include <wx/strconv.h>

#ifdef __WINDOWS__
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#endif

#ifdef __WINDOWS__

SystemError SystemError::OfLastCall()
{
    return SystemError(GetLastError());
}

SystemError SystemError::OfFolder()
{
    return SystemError(ERROR_ACCESS_DENIED);
}

wxString SystemError::Reason() const
{
    if (errorCode == 0)
        return wxString();
    wchar_t* text = nullptr;
    // Language 0: the thread's, then the user's, then the system's, as the
    // system's own programs choose it.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, static_cast<DWORD>(errorCode), 0,
                                        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    wxString reason;
    if (length != 0 && text != nullptr)
        reason.assign(text, length);
    LocalFree(text);
    // The system's texts end in a line break.
    reason.Trim();
    return reason;
}

#else

SystemError SystemError::OfLastCall()
{
    return SystemError(static_cast<unsigned long>(errno));
}

SystemError SystemError::OfFolder()
{
    return SystemError(EISDIR);
}

wxString SystemError::Reason() const
{
    if (errorCode == 0)
        return wxString();
    // strerror speaks the language of LC_MESSAGES in the encoding of the
    // locale, which the C library's converter reads.
    return wxString(std::strerror(static_cast<int>(errorCode)), wxConvLibc);
}

#endif

wxString SystemError::Explain(const wxString& message) const
{
    const wxString reason = Reason();
    return reason.empty() ? message : message + "\n\n" + reason;
}
