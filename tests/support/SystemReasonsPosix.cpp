/*
 * Defines the reasons in glibc's words; a missing file and a missing folder share one text, and so
 * do an I/O error in opening and in reading.
 */
#include "support/SystemReasons.h"

const char* const SystemReasons::notFound = "No such file or directory";
const char* const SystemReasons::pathNotFound = "No such file or directory";
const char* const SystemReasons::denied = "Permission denied";
const char* const SystemReasons::folder = "Is a directory";
const char* const SystemReasons::notAFolder = "Not a directory";
const char* const SystemReasons::ioErrorOpening = "Input/output error";
const char* const SystemReasons::ioErrorReading = "Input/output error";
const char* const SystemReasons::staleHandle = "Stale file handle";
