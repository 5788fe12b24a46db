#ifndef PELGATH_SYSTEMERROR_H
#define PELGATH_SYSTEMERROR_H

#include <wx/string.h>

// Why the system refused a file operation: its error number (errno on Linux,
// GetLastError on Windows) as the failing call left it, so that the user
// reads the system's own reason beside the program's message.  0 when the
// system gave none.
class SystemError
{
public:
    SystemError() = default;
    explicit SystemError(unsigned long code)
        : errorCode(code)
    {
    }

    // The error of the call that has just failed; taken before anything
    // else runs, since the next call may overwrite it.
    static SystemError OfLastCall();
    // What the system says to a folder opened as a file: Linux opens it and
    // refuses to read it (EISDIR), Windows refuses to open it (access denied).
    // The program looks before it opens, so it names that reason itself.
    static SystemError OfFolder();

    bool IsSet() const { return errorCode != 0; }
    unsigned long code() const { return errorCode; }
    // The system's own words, in the language it speaks to this process
    // (FormatMessage on Windows, strerror under the locale on Linux); empty
    // when there is no error.
    wxString Reason() const;
    // The message, then the reason as a paragraph of its own when there is one.
    wxString Explain(const wxString& message) const;

private:
    // The words for an error number other than 0; each system's in the file
    // of its own (SystemErrorWindows.cpp, SystemErrorPosix.cpp), as are the
    // two numbers above.
    static wxString SystemText(unsigned long code);

    unsigned long errorCode = 0;
};

#endif
