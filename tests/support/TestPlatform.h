#ifndef PELGATH_TESTS_SUPPORT_TESTPLATFORM_H
#define PELGATH_TESTS_SUPPORT_TESTPLATFORM_H

// What the tests expect of the system they run on, where Windows and Linux
// differ: the platform's own value where only a text or a byte differs, and
// whether the platform can show a behaviour at all where a test exists for
// one of them only (the test skips, saying why, on the other).
namespace TestPlatform
{
// The line end of the system's text files, which the import log and the list
// of rejected observations are.
const char* LineEnd();
} // namespace TestPlatform

#endif
