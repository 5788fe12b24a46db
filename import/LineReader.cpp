#include "import/LineReader.h"

#include <cstdint>
#include <cstring>

namespace
{
constexpr std::size_t bufferSize = 64 * 1024;

typedef char Bytes16 __attribute__((vector_size(16)));

// The place of the first byte of `found` (16 lanes of 0 or -1) that is set, or
// 16.
std::size_t FirstFound(Bytes16 found)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    if (halves[0] != 0)
        return static_cast<std::size_t>(__builtin_ctzll(halves[0])) / 8;
    return halves[1] != 0 ? 8 + static_cast<std::size_t>(__builtin_ctzll(halves[1])) / 8 : 16;
}

// The first CR or LF in [from, end), or end, where the linePadding bytes past
// end can be read too.  Sixteen bytes are compared at once, as the compiler's
// vectors (SSE2 on x86-64), and no byte-by-byte tail is needed.  memchr would
// need one pass for each byte, and the Windows runtime's goes byte by byte.
const char* FindLineEnd(const char* from, const char* end)
{
    static_assert(LineReader::linePadding >= 16, "a step may read 16 bytes past the data");
    for (; from < end; from += 16)
    {
        Bytes16 bytes;
        std::memcpy(&bytes, from, sizeof bytes);
        const std::size_t found = FirstFound((bytes == '\r') | (bytes == '\n'));
        if (found < 16)
            return from + found < end ? from + found : end;
    }
    return end;
}
} // namespace

bool LineReader::Open(const wxString& path)
{
    Close();
    if (!source.Open(path))
        return false;
    // The padding after the buffer's bytes is never read into: it stays zero.
    buffer.assign(bufferSize + linePadding, '\0');
    return true;
}

void LineReader::Close()
{
    source.Close();
    position = 0;
    filled = 0;
    skipLineFeed = false;
}

bool LineReader::Fill()
{
    position = 0;
    filled = source.Read(buffer.data(), bufferSize);
    return filled > 0;
}

std::string_view LineReader::Joined()
{
    const std::size_t size = joined.size();
    joined.append(linePadding, '\0');
    return std::string_view(joined.data(), size);
}

bool LineReader::ReadLine(std::string_view& line)
{
    joined.clear();
    bool gotBytes = false;
    for (;;)
    {
        if (position == filled && !Fill())
        {
            line = Joined();
            return gotBytes;
        }
        if (skipLineFeed)
        {
            skipLineFeed = false;
            if (buffer[position] == '\n')
            {
                ++position;
                continue;
            }
        }
        const char* const start = buffer.data() + position;
        const char* const stop = FindLineEnd(start, buffer.data() + filled);
        position = static_cast<std::size_t>(stop - buffer.data());
        if (position == filled)
        {
            joined.append(start, stop);
            gotBytes = true;
            continue;
        }
        ++position;
        // The LF of a CR LF is passed over here when the buffer holds it,
        // and at the next call when the buffer ends between the two.
        if (*stop == '\r')
        {
            if (position == filled)
                skipLineFeed = true;
            else if (buffer[position] == '\n')
                ++position;
        }
        if (gotBytes)
        {
            joined.append(start, stop);
            line = Joined();
        }
        else
        {
            line = std::string_view(start, static_cast<std::size_t>(stop - start));
        }
        return true;
    }
}
