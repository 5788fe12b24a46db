#ifndef PELGATH_TESTS_SUPPORT_FILEBYTES_H
#define PELGATH_TESTS_SUPPORT_FILEBYTES_H

#include <string>

// The bytes of a file, empty when it cannot be read.
std::string FileBytes(const std::string& path);

#endif
