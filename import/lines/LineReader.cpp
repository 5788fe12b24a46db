#include "import/lines/LineReader.h"

#include "import/reader/ByteWords.h"

#include <cstdint>
#include <cstring>

namespace
{
constexpr std::size_t bufferSize = 64 * 1024;

using ByteWords::Bytes16;

// The first CR or LF in [from, end), or end, where the linePadding bytes past
// end can be read too.  Thirty-two bytes are compared at once, as the
// compiler's vectors, with one jump for them, and no byte-by-byte tail is
// needed.  memchr would need a pass for each of the two bytes, and the Windows
// runtime's goes byte by byte.
const char* FindLineEnd(const char* from, const char* end)
{
    static_assert(LineReader::linePadding >= 32, "a step may read 32 bytes past the data");
    for (; from < end; from += 32)
    {
        Bytes16 low;
        Bytes16 high;
        std::memcpy(&low, from, sizeof low);
        std::memcpy(&high, from + 16, sizeof high);
        const Bytes16 inLow = (low == '\r') | (low == '\n');
        const Bytes16 inHigh = (high == '\r') | (high == '\n');
        const Bytes16 inEither = inLow | inHigh;
        std::uint64_t either[2];
        std::memcpy(either, &inEither, sizeof either);
        if ((either[0] | either[1]) == 0)
            continue;
        const unsigned found = ByteWords::LaneBits(inLow) | ByteWords::LaneBits(inHigh) << 16;
        const char* const at = from + __builtin_ctz(found);
        return at < end ? at : end;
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
