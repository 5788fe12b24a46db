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
    return filled > 0;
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
        const char* begin = buffer.data() + position;
        const char* end = buffer.data() + filled;
        const char* stop = std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
        line.append(begin, stop);
        position = static_cast<std::size_t>(stop - buffer.data());
        if (stop != end)
        {
            ++position;
            skipLineFeed = *stop == '\r';
            return true;
        }
        gotBytes = true;
    }
}
