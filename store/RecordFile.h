#ifndef PELGATH_RECORDFILE_H
#define PELGATH_RECORDFILE_H

#include "store/AheadWriter.h"
#include "store/FileState.h"
#include "system/SystemError.h"

#include <wx/string.h>

#include <cstddef>
#include <optional>
#include <string_view>

// A file of fixed-size records held wholly in memory, with the optional
// "/OBS:V2" header.  Results follow the host's convention: 0 success, -1 failure.
class RecordFile
{
public:
    RecordFile(int recordSize, int keyLength, bool binaryKey);
    virtual ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Only a file that the system says is not there makes an empty table of
    // a new file; one it cannot look at is a failure, with its reason.
    virtual int Load();
    virtual int Close();
    // Writes through a temporary file renamed over the old one, so a failure
    // at any step leaves the old file as it was.  A file that another
    // program has written since Load (or was made since, where there was
    // none) is not replaced: changedSinceLoad() then.
    int Save();
    // Writes the records so far into the file that Save will rename over the
    // old one, so that the disk is busy while the caller adds more and Save
    // is left with only the rest: for a caller that never changes a record
    // once it has added a later one.  Done a piece of some size at a time;
    // when it fails, nothing is said and Save writes the whole table itself.
    void WriteAhead()
    {
        // Asked for every record an import adds: the rest is seen to only
        // when a piece is due.
        if (writer.Due(recordCount))
            WriteAheadDue();
    }
    // Drops the records without writing anything, for a table that must not
    // reach the disk any more (after a failed load or save).  Like Close, it
    // keeps the memory for the next table: an import fills the one
    // observation file observer after observer, and memory taken afresh
    // costs a page fault for every page it fills.
    void Discard();

    // Room for one more record at the end, for the caller to fill whole: a
    // record packed in place is not copied again.  nullptr when the table
    // cannot grow.
    unsigned char* AppendRecord()
    {
        if (recordCount == recordCapacity && !GrowByStep())
            return nullptr;
        unsigned char* added = records + static_cast<size_t>(recordCount) * bytesPerRecord;
        ++recordCount;
        modifiedBeforeAppend = isModified;
        isModified = true;
        return added;
    }
    // Takes back the record that the last AppendRecord added, for an owner
    // that finds, once it has filled it in, that it must not be stored: the
    // table is as it was before, unchanged if it was unchanged.
    void TakeBackLast();
    const unsigned char* Find(const void* key) const;
    int Fetch(void* buffer) const;

    const unsigned char* Record(int index) const;
    int count() const { return recordCount; }

    const wxString& path() const { return filePath; }
    // A table loaded from another path has not been loaded from this one.
    void SetPath(const wxString& path)
    {
        if (path != filePath)
            loadedState.reset();
        filePath = path;
    }
    int version() const { return fileVersion; }
    void SetVersion(int version) { fileVersion = version; }
    void SetDefaultVersion(int version) { newFileVersion = version; }

    int recordSize() const { return bytesPerRecord; }
    // The system's reason for the last failed Load or Save, for the
    // caller's message: the failure itself is not logged.  None when the
    // system gave none (no memory, a table too large to count).
    const SystemError& error() const { return lastError; }
    // Whether the last Load found no file, so that the table is a new file's.
    bool isNew() const { return loadedState && loadedState->kind() == FileState::Kind::absent; }
    // Whether the last Save failed because the file was no longer the one
    // loaded.
    bool changedSinceLoad() const { return writer.targetChanged(); }

protected:
    unsigned char* MutableRecord(int index);
    // Changes whenever the records are dropped or replaced wholesale (Load,
    // Close, Discard), so that an owner's summary of them knows to start over.
    unsigned resets() const { return tableResets; }

private:
    // The tests' view of whether the table changed.
    friend class RecordFileTestAccess;

    const int bytesPerRecord;
    const int keyLength;
    const bool binaryKey;
    wxString filePath;
    int newFileVersion = 1;
    int fileVersion = 1;
    // Taken with malloc and grown with realloc: a large block grows by
    // remapping its pages, where a vector would copy every record and touch
    // fresh memory for the copy.
    unsigned char* records = nullptr;
    std::size_t blockSize = 0;
    int recordCount = 0;
    // Room in the table, growing by 16 records at a time as the host's own
    // table does; the memory below grows geometrically.
    int recordCapacity = 0;
    bool isModified = false;
    // Whether the table had changed before the last AppendRecord.
    bool modifiedBeforeAppend = false;
    unsigned tableResets = 0;
    SystemError lastError;
    // What the file was when the table was read from it; none for a table
    // that was never loaded, whose save replaces whatever is there.
    std::optional<FileState> loadedState;

    // What recordCapacity grows by.
    static constexpr int growthStep = 16;

    bool KeyEquals(const unsigned char* record, const unsigned char* key) const;
    // Room for 16 more records; false, with the table as it was, when there
    // is no memory for them.
    bool GrowByStep();
    void WriteAheadDue();
    bool Reserve(std::size_t bytes);
    // The absolute path of the file, as Save writes it.
    wxString SaveTarget() const;
    // What the file starts with before its records.
    std::string_view Header() const;
    int LoadRecords();

    // Save's writer, also of the records written ahead.
    AheadWriter writer;
};

#endif
