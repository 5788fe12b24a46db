#ifndef PELGATH_TESTS_SYSTEMREASONS_H
#define PELGATH_TESTS_SYSTEMREASONS_H

#include <wx/string.h>

// The system's own words for the failures the tests bring about, as the
// test systems give them: glibc in the C locale (the engine tests set no
// locale), and Wine in English.  A run's message names the reason after an
// empty line.
namespace SystemReasons
{
#ifdef __WINDOWS__
inline const char* const notFound = "File not found.";
inline const char* const pathNotFound = "Path not found.";
inline const char* const denied = "Access denied.";
// The Windows runtime does not open a folder as a file.
inline const char* const folder = "Access denied.";
inline const char* const notAFolder = "Path not found.";
inline const char* const sharingViolation = "Sharing violation.";
#else
inline const char* const notFound = "No such file or directory";
inline const char* const pathNotFound = "No such file or directory";
inline const char* const denied = "Permission denied";
inline const char* const folder = "Is a directory";
inline const char* const notAFolder = "Not a directory";
#endif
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
