#ifndef PELGATH_AHEADWRITER_H
#define PELGATH_AHEADWRITER_H

#include "store/ReplacementFile.h"
#include "system/SystemError.h"

#include <wx/string.h>

#include <optional>
#include <string_view>

// The replacement of a table's file, a header and then fixed-size records,
// written a piece at a time while the table still grows: the disk is busy
// while its owner adds more, and the save is left with only the rest.  For
// an owner that never changes a record once it has added a later one.
class AheadWriter
{
public:
    explicit AheadWriter(int recordSize);

    // Whether a piece's worth of records is waiting to be written ahead.
    // Asked for every record an import adds: kept cheap, and a writer that
    // failed once waits for the save.
    bool Due(int count) const { return !refused && count - written >= recordsPerPiece; }
    // Writes the records not yet written to the replacement of `target`,
    // begun with `header` if it is not begun yet.  A failure is not told:
    // the writer waits then, and Finish writes the whole table itself.
    void Advance(const wxString& target, std::string_view header, const unsigned char* records, int count);
    // Writes what is left of the table and renames the replacement over
    // `target`.  What was written ahead is used only when it was begun for
    // the same target and header.  False, with the reason in error(), when
    // the old file stays as it was; also when the target is no longer
    // `loaded` (ReplacementFile::Commit), with targetChanged().
    bool Finish(const wxString& target, std::string_view header, const unsigned char* records, int count,
                const std::optional<FileState>& loaded);
    // Removes what was written ahead; the next table may be written ahead
    // again.
    void Reset();
    // The table now holds `count` records: what was written ahead of a
    // record it no longer holds is removed.
    void Shrunk(int count)
    {
        if (written > count)
            Reset();
    }

    const SystemError& error() const { return failure; }
    bool targetChanged() const { return changed; }

private:
    const int recordSize;
    // The records written at a time, set once, not divided out for every
    // record.
    const int recordsPerPiece;
    ReplacementFile file;
    // The first header bytes of the file begun, and how many records follow
    // them.
    std::string_view begunHeader;
    int written = 0;
    bool refused = false;
    SystemError failure;
    bool changed = false;

    bool Begin(const wxString& target, std::string_view header);
    bool WritePieces(const unsigned char* records, int count);
    void Drop();
};

#endif
