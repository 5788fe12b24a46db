#include "import/lines/LineReader.h"

#include "import/reader/ByteSearch.h"

namespace
{
constexpr std::size_t bufferSize = 64 * 1024;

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
        const char* const stop = FindEitherByte(start, buffer.data() + filled, '\r', '\n');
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
