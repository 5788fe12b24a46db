/*
 * Turns a file's raw bytes into text-mode data: blocks are read ahead into one buffer, and Read
 * copies plain runs out of it, stopping at each CR or 0x1A to decide what becomes of that byte.
 * The unread bytes lie between rawPos and rawEnd, and Fill replaces them once they are used up.
 * Seek and Close drop them, so the next Read starts with a fresh block.
 */
#include "import/valtesz/TextModeReader.h"

#include "import/reader/ByteSearch.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr std::size_t readAhead = 64 * 1024;
constexpr char endOfData = 0x1A;
} // namespace

bool TextModeReader::Open(const wxString& path)
{
    Close();
    if (!source.Open(path))
        return false;
    raw.resize(readAhead);
    return true;
}

void TextModeReader::Close()
{
    source.Close();
    ended = false;
    rawPos = rawEnd = 0;
}

bool TextModeReader::Seek(long long offset)
{
    if (!source.Seek(offset))
        return false;
    // As in the C runtime, a seek clears the end met at a 0x1A byte.
    ended = false;
    rawPos = rawEnd = 0;
    return true;
}

bool TextModeReader::Fill()
{
    rawPos = 0;
    rawEnd = source.Read(raw.data(), raw.size());
    special = noneFound;
    return rawEnd > 0;
}

std::size_t TextModeReader::NextSpecial()
{
    // The noneFound that Fill sets lies above rawEnd, so a fresh block is searched; a result equal
    // to rawEnd is kept and spares a second search.
    if (special < rawPos || special > rawEnd)
        special = static_cast<std::size_t>(FindEitherByte(raw.data() + rawPos, raw.data() + rawEnd, '\r', endOfData)
                                           - raw.data());
    return special;
}

std::size_t TextModeReader::Read(void* buffer, std::size_t size)
{
    char* out = static_cast<char*>(buffer);
    std::size_t produced = 0;
    if (!source.IsOpen())
        return 0;
    while (produced < size && !ended)
    {
        if (rawPos == rawEnd && !Fill())
            break;
        // The bytes up to the next CR or 0x1A go across as they are.
        const std::size_t plain = std::min(NextSpecial() - rawPos, size - produced);
        std::memcpy(out + produced, raw.data() + rawPos, plain);
        produced += plain;
        rawPos += plain;
        if (produced == size || rawPos == rawEnd)
            continue;
        const char c = raw[rawPos++];
        if (c == endOfData)
        {
            ended = true;
            break;
        }
        if (c == '\r')
        {
            // The CR is already in c, so the refill may overwrite it. When no data follows, rawPos
            // equals rawEnd and the CR goes out alone.
            if (rawPos == rawEnd)
                Fill();
            if (rawPos < rawEnd && raw[rawPos] == '\n')
            {
                ++rawPos;
                out[produced++] = '\n';
                continue;
            }
        }
        out[produced++] = c;
    }
    return produced;
}

long long TextModeReader::Length() const
{
    return source.Length();
}
