/*
 * Reads a file's bytes as the Windows runtime's text mode would: CR LF becomes LF and a 0x1A byte
 * ends the data. Fill loads raw blocks, NextSpecial finds the next byte that needs a decision, and
 * Read copies the stretches between such bytes whole. Open must succeed before Seek or Read can do
 * anything.
 */
#include "import/TextModeReader.h"

#include "import/ByteSearch.h"
#include "import/SourceFile.h"
#include "store/PlatformFiles.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr std::size_t readAhead = 64 * 1024;
constexpr char endOfData = 0x1A;
} // namespace

TextModeReader::~TextModeReader()
{
    Close();
}

bool TextModeReader::Open(const wxString& path)
{
    Close();
    file = OpenSourceFile(path, openError);
    if (file == nullptr)
        return false;
    raw.resize(readAhead);
    return true;
}

void TextModeReader::Close()
{
    if (file != nullptr)
        std::fclose(file);
    file = nullptr;
    ended = false;
    rawPos = rawEnd = 0;
}

bool TextModeReader::Seek(long offset)
{
    if (file == nullptr || offset < 0 || std::fseek(file, offset, SEEK_SET) != 0)
        return false;
    // As in the C runtime, a seek clears the end met at a 0x1A byte.
    ended = false;
    // Emptying the buffer makes the next Read call Fill at the new place, which also forgets the
    // old special position.
    rawPos = rawEnd = 0;
    return true;
}

bool TextModeReader::Fill()
{
    rawPos = 0;
    rawEnd = std::fread(raw.data(), 1, raw.size(), file);
    special = noneFound;
    return rawEnd > 0;
}

std::size_t TextModeReader::NextSpecial()
{
    // The last find is kept until it has been passed, so many small reads do not search the same
    // bytes again. A result equal to rawEnd means that the rest of the buffer is plain.
    if (special < rawPos || special > rawEnd)
        special = static_cast<std::size_t>(FindEitherByte(raw.data() + rawPos, raw.data() + rawEnd, '\r', endOfData)
                                           - raw.data());
    return special;
}

// The size counts translated bytes: "A", CR, LF, "B" comes out as three. Fewer than asked for
// means that the data ended or could not be read.
std::size_t TextModeReader::Read(void* buffer, std::size_t size)
{
    char* out = static_cast<char*>(buffer);
    std::size_t produced = 0;
    if (file == nullptr)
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
            // Later reads return 0, even with bytes left in the buffer, until Seek or a new Open
            // clears this.
            ended = true;
            break;
        }
        if (c == '\r')
        {
            // The CR was the last byte of the block, so its LF may open the next one. If nothing
            // follows, the CR is delivered as it is.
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

long TextModeReader::Length() const
{
    return file != nullptr ? PlatformFiles::FileLength(file) : -1;
}
