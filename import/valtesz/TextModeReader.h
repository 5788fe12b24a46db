#ifndef PELGATH_TEXTMODEREADER_H
#define PELGATH_TEXTMODEREADER_H

#include "import/source/SourceFile.h"
#include "system/SystemError.h"

#include <wx/string.h>

#include <cstddef>
#include <vector>

// Reads a file as the Windows C runtime's text mode gives it: a CR LF pair
// reads as one LF byte and a 0x1A byte ends the data.  The old DOS programs
// wrote their dBase tables to be read that way.  Seek takes file offsets.
// The same code on both systems, in place of the Windows runtime's own text
// mode, which gives the same bytes.
class TextModeReader
{
public:
    bool Open(const wxString& path);
    // Why the last Open or read failed, in the system's words.
    const SystemError& error() const { return source.error(); }
    // Whether the file could not be read to its end: a short Read was no
    // end of the data.
    bool failed() const { return source.failed(); }
    void Close();
    bool IsOpen() const { return source.IsOpen(); }

    bool Seek(long long offset);
    // Fills buffer with up to size bytes of data; fewer means the data ended.
    std::size_t Read(void* buffer, std::size_t size);
    long long Length() const;

private:
    bool Fill();
    // The position of the first CR or 0x1A from rawPos on, rawEnd when the
    // bytes read ahead hold none.  Kept until rawPos passes it, so that the
    // bytes are searched once however small the caller's reads.
    std::size_t NextSpecial();

    SourceFile source;
    bool ended = false;
    // Raw bytes read ahead, so that a CR at the end of one caller's buffer
    // still sees the LF that follows it.
    std::vector<char> raw;
    std::size_t rawPos = 0;
    std::size_t rawEnd = 0;
    static constexpr std::size_t noneFound = static_cast<std::size_t>(-1);
    std::size_t special = noneFound;
};

#endif
