#include "import/valtesz/TextModeReader.h"

#include "FuzzTarget.h"
#include "support/TestHost.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{
// What the Windows runtime's text mode gives for a file from an offset.
std::string TextModeOf(std::string_view raw)
{
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i)
    {
        if (raw[i] == 0x1A)
            break;
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            continue;
        text += raw[i];
    }
    return text;
}
} // namespace

// Two bytes choose the read size and the offset to seek to; the rest is the
// file.  Reading in any steps from any offset must give what text mode gives.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t step = 1 + data[0] % 64;
    const std::string content(reinterpret_cast<const char*>(data + 2), size - 2);
    const long offset = content.empty() ? 0 : data[1] % (content.size() + 1);
    const std::string path = FuzzTarget::Host().WriteSource("table.dbf", content);

    TextModeReader reader;
    if (!reader.Open(path) || reader.Length() != static_cast<long>(content.size()))
        std::abort();
    for (int pass = 0; pass < 2; ++pass)
    {
        if (!reader.Seek(offset))
            std::abort();
        std::string got;
        char buffer[64];
        std::size_t read;
        do
        {
            read = reader.Read(buffer, step);
            got.append(buffer, read);
        } while (read == step);
        if (reader.Read(buffer, 1) != 0 || got != TextModeOf(content.substr(offset)))
            std::abort();
    }
    return 0;
}
