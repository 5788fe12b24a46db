/*
 * Turns a wxWidgets assertion into a non-fatal GoogleTest failure, reported at the asserting line
 * itself, so the test runs on.
 */
#include "AssertionFailure.h"

#include <gtest/gtest.h>

#include <string>

void FailOnAssertion(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    const std::string where(file.utf8_str());
    ADD_FAILURE_AT(where.c_str(), line) << "wx assertion in " << func.utf8_str() << ": " << cond.utf8_str() << " "
                                        << msg.utf8_str();
}
