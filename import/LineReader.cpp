#include "import/LineReader.h"

#include <wx/wxcrt.h>

#include <sys/stat.h>

#include <algorithm>

namespace
{
constexpr std::size_t bufferSize = 64 * 1024;
}

LineReader::~LineReader()
{
    Close();
}

bool LineReader::Open(const wxString& path)
{
    Close();
    file = wxFopen(path, "rb");
    if (file == nullptr)
        return false;
    struct stat status;
    if (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode))
    {
        Close();
        return false;
    }
    buffer.resize(bufferSize);
    return true;
}

void LineReader::Close()
{
    if (file != nullptr)
        std::fclose(file);
    file = nullptr;
    position = 0;
    filled = 0;
    skipLineFeed = false;
}

bool LineReader::Fill()
{
    if (file == nullptr)
        return false;
    position = 0;
    filled = std::fread(buffer.data(), 1, buffer.size(), file);
    returns.Reset();
    lineFeeds.Reset();
    return filled > 0;
}

std::size_t LineReader::NextLineEnd()
{
    return std::min(returns.Next(buffer.data(), position, filled), lineFeeds.Next(buffer.data(), position, filled));
}

bool LineReader::ReadLine(std::string& line)
{
    line.clear();
    bool gotBytes = false;
    for (;;)
    {
        if (position == filled && !Fill())
            return gotBytes;
        if (skipLineFeed)
        {
            skipLineFeed = false;
            if (buffer[position] == '\n')
            {
                ++position;
                continue;
            }
        }
        const std::size_t stop = NextLineEnd();
        line.append(buffer.data() + position, stop - position);
        position = stop;
        if (stop != filled)
        {
            ++position;
            skipLineFeed = buffer[stop] == '\r';
            return true;
        }
        gotBytes = true;
    }
}
