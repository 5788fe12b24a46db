#ifndef PELGATH_LINEREADER_H
#define PELGATH_LINEREADER_H

#include "import/source/SourceFile.h"
#include "system/SystemError.h"

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reads a text file line by line as bytes.  A line ends at CR LF, LF or CR,
// whichever the source program wrote; every other byte, NUL and bytes of 0x80
// and above included, is handed on unchanged.
class LineReader
{
public:
    // Fails for a file that cannot be opened and for a folder, which the
    // Windows runtime would not open as a file either.
    bool Open(const wxString& path);
    // Why the last Open or read failed, in the system's words.
    const SystemError& error() const { return source.error(); }
    // Whether the file could not be read to its end: ReadLine's last false
    // was no end of the file.
    bool failed() const { return source.failed(); }
    void Close();
    bool IsOpen() const { return source.IsOpen(); }

    // The next line without its end; false when no line is left.  The bytes
    // stay valid until the next call: most lines are handed out where they
    // lie in the reader's buffer, without a copy.  At least `linePadding`
    // bytes after the line's last byte can be read too (those of the lines
    // after it, or zeros), so that a column can be taken in whole words
    // without looking where the line ends.
    bool ReadLine(std::string_view& line);

    static constexpr std::size_t linePadding = 32;

private:
    bool Fill();
    // The line put together in `joined`, with its padding.
    std::string_view Joined();

    SourceFile source;
    std::vector<char> buffer;
    std::size_t position = 0;
    std::size_t filled = 0;
    // The previous line ended at a CR: an LF right after it belongs to it.
    bool skipLineFeed = false;
    // A line that the buffer's end cuts in two, put together.
    std::string joined;
};

#endif
