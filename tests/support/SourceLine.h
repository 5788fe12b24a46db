#ifndef PELGATH_TESTS_SUPPORT_SOURCELINE_H
#define PELGATH_TESTS_SUPPORT_SOURCELINE_H

#include <cstddef>
#include <initializer_list>
#include <string>

// A text of a fixed-column source line and the column it begins at, counted
// in bytes from 0.
struct ColumnText
{
    std::size_t column;
    std::string text;
};

// The texts at their columns, placed in the order given, blanks between
// them; the line ends where its last text ends, and an empty text places
// nothing.  The tests give the columns as KSOLO and PCObs write them, never
// as the readers' layouts hold them, so that a shifted column fails them.
std::string SourceLine(std::initializer_list<ColumnText> texts);

#endif
