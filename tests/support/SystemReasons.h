#ifndef PELGATH_TESTS_SYSTEMREASONS_H
#define PELGATH_TESTS_SYSTEMREASONS_H

#include <wx/string.h>

// The system's own words for the failures the tests bring about, as the
// test systems give them: glibc in the C locale (the engine tests set no
// locale), and Wine in English.  A run's message names the reason after an
// empty line.
namespace SystemReasons
{
// Each system's words in a file of its own: SystemReasonsWindows.cpp and
// SystemReasonsPosix.cpp.
extern const char* const notFound;
extern const char* const pathNotFound;
extern const char* const denied;
// A folder opened as a file.
extern const char* const folder;
extern const char* const notAFolder;
// A share or disk that fails (fault_fs's EIO and ESTALE).  Wine's server
// tells an EIO met in opening a file (or in the look at its path that the
// open makes) from one met in reading it.
extern const char* const ioErrorOpening;
extern const char* const ioErrorReading;
extern const char* const staleHandle;
// A failure that the tests bring about on Windows only.
extern const char* const sharingViolation;
// Failures that the tests bring about on Linux only.
inline const char* const nameTooLong = "File name too long";
inline const char* const readOnlyFileSystem = "Read-only file system";
inline const char* const diskFull = "No space left on device";

inline wxString WithReason(const wxString& message, const char* reason)
{
    return message + "\n\n" + reason;
}
} // namespace SystemReasons

#endif
