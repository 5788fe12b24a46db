#ifndef PELGATH_BYTEFINDER_H
#define PELGATH_BYTEFINDER_H

#include <cstddef>

// Where one byte value next occurs in a buffer that a reader consumes from
// the front.  The position found is kept until the reader passes it, so a
// buffer is searched once however many or few of the byte it holds, and the
// search itself is memchr's.
class ByteFinder
{
public:
    explicit ByteFinder(char byte);

    // Forgets what was found, for a buffer filled afresh.
    void Reset();
    // The first position of the byte in data[from, end), or end.
    std::size_t Next(const char* data, std::size_t from, std::size_t end);

private:
    const char byte;
    std::size_t found;
};

#endif
