/*
 * Defines the reasons in Wine's English words. Unlike the Posix words they include
 * sharingViolation, so a test that uses it has to be built for Windows only.
 */
#include "support/SystemReasons.h"

const char* const SystemReasons::notFound = "File not found.";
const char* const SystemReasons::pathNotFound = "Path not found.";
const char* const SystemReasons::denied = "Access denied.";
// The Windows runtime does not open a folder as a file.
const char* const SystemReasons::folder = "Access denied.";
const char* const SystemReasons::notAFolder = "Path not found.";
const char* const SystemReasons::sharingViolation = "Sharing violation.";
const char* const SystemReasons::ioErrorOpening = "No access to memory location.";
const char* const SystemReasons::ioErrorReading = "Not ready.";
const char* const SystemReasons::staleHandle = "General failure.";
