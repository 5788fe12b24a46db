#include "system/SystemError.h"

#include <windows.h>

SystemError SystemError::OfLastCall()
{
    return SystemError(GetLastError());
}

// The runtime refuses to open a folder: access denied.
SystemError SystemError::OfFolder()
{
    return SystemError(ERROR_ACCESS_DENIED);
}

wxString SystemError::SystemText(unsigned long code)
{
    wchar_t* text = nullptr;
    // Language 0: the thread's, then the user's, then the system's, as the
    // system's own programs choose it.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0,
                                        nullptr);
    wxString reason;
    if (length != 0 && text != nullptr)
        reason.assign(text, length);
    LocalFree(text);
    // The system's texts end in a line break.
    reason.Trim();
    return reason;
}
