/*
 * Lays texts into one line that grows with blanks only when a text reaches past its end; where two
 * overlap, the later one wins.
 */
#include "support/SourceLine.h"

std::string SourceLine(std::initializer_list<ColumnText> texts)
{
    std::string line;
    for (const ColumnText& text : texts)
    {
        if (text.text.empty())
            continue;
        if (line.size() < text.column + text.text.size())
            line.resize(text.column + text.text.size(), ' ');
        line.replace(text.column, text.text.size(), text.text);
    }
    return line;
}
