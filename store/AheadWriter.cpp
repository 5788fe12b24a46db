#include "store/AheadWriter.h"

#include <algorithm>
#include <cstddef>

namespace
{
// About what one write hands the system, in whole records: the disk can
// start on a piece while the next is copied.  Each piece's write-back is
// started by a call of its own, so the pieces are not made smaller.
const std::size_t writePiece = 2 << 20;
} // namespace

// Records of 120 bytes give 1048576 / 120 = 8738 a piece; one larger than a piece still goes out
// singly.
AheadWriter::AheadWriter(int recordSize)
    : recordSize(recordSize),
      recordsPerPiece(std::max(1, static_cast<int>(writePiece / static_cast<std::size_t>(recordSize))))
{
}

void AheadWriter::Advance(const wxString& target, std::string_view header, const unsigned char* records, int count)
{
    if ((file.IsOpen() || Begin(target, header)) && WritePieces(records, count))
    {
        file.StartWriteback();
        return;
    }
    Drop();
    refused = true;
}

bool AheadWriter::Finish(const wxString& target, std::string_view header, const unsigned char* records, int count,
                         const std::optional<FileState>& loaded)
{
    if (file.IsOpen() && (file.target() != target || begunHeader != header))
        Drop();
    const bool saved =
        (file.IsOpen() || Begin(target, header)) && WritePieces(records, count) && file.Commit(loaded);
    failure = saved ? SystemError() : file.error();
    changed = !saved && file.targetChanged();
    Drop();
    return saved;
}

void AheadWriter::Reset()
{
    Drop();
    refused = false;
}

bool AheadWriter::Begin(const wxString& target, std::string_view header)
{
    written = 0;
    // Only a view is kept: the header's characters must outlive the begun file.
    begunHeader = header;
    return file.Begin(target) && (header.empty() || file.Write(header.data(), header.size()));
}

bool AheadWriter::WritePieces(const unsigned char* records, int count)
{
    while (written < count)
    {
        const int pieceCount = std::min(recordsPerPiece, count - written);
        // Widened before multiplying: 20 million records of 120 bytes would overflow an int.
        if (!file.Write(records + static_cast<std::size_t>(written) * recordSize,
                        static_cast<std::size_t>(pieceCount) * recordSize))
            return false;
        written += pieceCount;
    }
    return true;
}

void AheadWriter::Drop()
{
    file.Abandon();
    written = 0;
}
