#ifndef PELGATH_TESTS_ASSERTIONFAILURE_H
#define PELGATH_TESTS_ASSERTIONFAILURE_H

#include <wx/string.h>

// A framework assertion handler that fails the running test.  Without it an
// assertion goes by on Linux with a line on stderr, and on Windows opens a
// message box that no one answers, holding the test until it is killed.
void FailOnAssertion(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg);

#endif
