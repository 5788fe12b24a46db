#include "store/RecordFile.h"

#include "system/SystemErrorLog.h"

#include <wx/file.h>
#include <wx/filename.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace
{
const unsigned char versionTwoHeader[8] = {'/', 'O', 'B', 'S', ':', 'V', '2', '\0'};
const int headerSize = sizeof versionTwoHeader;

// Reads until the buffer is full or the file ends; -1 on a read error.
long long ReadAll(wxFile& file, unsigned char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        const ssize_t got = file.Read(buffer + done, std::min<size_t>(size - done, 1u << 30));
        if (got == wxInvalidOffset)
            return -1;
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<long long>(done);
}

} // namespace

RecordFile::RecordFile(int recordSize, int keyLength, bool binaryKey)
    : bytesPerRecord(recordSize),
      keyLength(keyLength),
      binaryKey(binaryKey),
      writer(recordSize)
{
}

RecordFile::~RecordFile()
{
    RecordFile::Close();
    std::free(records);
}

// At least `bytes` of memory for the records, those in the table kept; false,
// with the table as it was, when there is no room for them.
bool RecordFile::Reserve(std::size_t bytes)
{
    if (bytes <= blockSize)
        return true;
    void* grown = std::realloc(records, bytes);
    if (grown == nullptr)
        return false;
    records = static_cast<unsigned char*>(grown);
    blockSize = bytes;
    return true;
}

int RecordFile::Load()
{
    Discard();
    lastError = SystemError();
    loadedState.reset();
    const FileState found = FileState::OfPath(filePath);
    switch (found.kind())
    {
    case FileState::Kind::absent:
        loadedState = found;
        fileVersion = newFileVersion;
        return 0;
    case FileState::Kind::file:
        break;
    case FileState::Kind::folder:
        lastError = SystemError::OfFolder();
        return -1;
    case FileState::Kind::other:
        // A device holds no records; opening a FIFO would even wait for a
        // writer.
        return -1;
    case FileState::Kind::unknown:
        // Taken for a new file, the empty table would be saved over the
        // observations the file holds.
        lastError = found.error();
        return -1;
    }
    SystemErrorLog log;
    const int result = LoadRecords();
    if (result != 0 && !lastError.IsSet())
        lastError = log.first();
    return result;
}

int RecordFile::LoadRecords()
{
    wxFile file;
    if (!file.Open(filePath, wxFile::read))
        return -1;
    // The file as it is opened: a write by another program from here on,
    // even during the reading, keeps the save from replacing it.
    const FileState opened = FileState::OfOpenFile(file.fd());
    if (opened.kind() != FileState::Kind::file)
    {
        lastError = opened.error();
        return -1;
    }
    const wxFileOffset length = file.Length();
    if (length == wxInvalidOffset)
        return -1;

    const long long wholeRecords = length / bytesPerRecord;
    if (wholeRecords > INT_MAX)
        return -1;
    const int loadedCount = static_cast<int>(wholeRecords);
    const size_t loadedBytes = static_cast<size_t>(loadedCount) * bytesPerRecord;

    // Read into the block that the last table left (see Discard); a failure
    // leaves the table empty.
    if (!Reserve(loadedBytes))
        return -1;

    int loadedVersion = 1;
    if (length >= headerSize)
    {
        unsigned char start[headerSize];
        if (ReadAll(file, start, headerSize) != headerSize)
            return -1;
        if (std::memcmp(start, versionTwoHeader, headerSize) == 0)
            loadedVersion = 2;
        else if (file.Seek(0) != 0)
            return -1;
    }

    // A version-2 file's count includes its header bytes, so a partial last
    // record may be read in with zeros after it, as the host itself does.
    const long long got = ReadAll(file, records, loadedBytes);
    if (got < 0)
        return -1;
    if (static_cast<size_t>(got) < loadedBytes)
        std::memset(records + got, 0, loadedBytes - static_cast<size_t>(got));

    recordCount = loadedCount;
    recordCapacity = loadedCount;
    fileVersion = loadedVersion;
    isModified = false;
    loadedState = opened;
    return 0;
}

int RecordFile::Save()
{
    lastError = SystemError();
    if (filePath.empty() || !isModified)
        return 0;
    const wxString target = SaveTarget();
    if (writer.Finish(target, Header(), records, recordCount, loadedState))
    {
        // The file is this table now: a later save replaces it.
        if (loadedState)
            loadedState = FileState::OfPath(target);
        return 0;
    }
    lastError = writer.error();
    return -1;
}

wxString RecordFile::SaveTarget() const
{
    // The temporary file goes into the target's folder so the rename stays on
    // one volume; a relative name would otherwise land in the system's temp folder.
    wxFileName target(filePath);
    if (!target.IsAbsolute())
        target.MakeAbsolute();
    return target.GetFullPath();
}

std::string_view RecordFile::Header() const
{
    if (fileVersion != 2)
        return {};
    return std::string_view(reinterpret_cast<const char*>(versionTwoHeader), headerSize);
}

void RecordFile::WriteAheadDue()
{
    if (filePath.empty() || !isModified)
        return;
    // Save writes the whole table after a failure here, and it is Save that
    // reports what goes wrong.
    writer.Advance(SaveTarget(), Header(), records, recordCount);
}

int RecordFile::Close()
{
    Save();
    Discard();
    return 0;
}

void RecordFile::Discard()
{
    writer.Reset();
    loadedState.reset();
    recordCount = 0;
    recordCapacity = 0;
    isModified = false;
    ++tableResets;
}

bool RecordFile::GrowByStep()
{
    if (recordCapacity > INT_MAX - growthStep)
        return false;
    const int grown = recordCapacity + growthStep;
    const size_t needed = static_cast<size_t>(grown) * bytesPerRecord;
    // The logical room grows by 16 records, but the memory grows
    // geometrically, so a long import moves each record a bounded number
    // of times; when doubling is refused a smaller step is tried, never
    // one that would make the remaining appends quadratic.
    if (blockSize < needed && !Reserve(std::max(needed, 2 * blockSize))
        && !Reserve(std::max(needed, blockSize + blockSize / 8)))
        return false;
    recordCapacity = grown;
    return true;
}

void RecordFile::TakeBackLast()
{
    --recordCount;
    isModified = modifiedBeforeAppend;
    // The taken-back record must not reach the file through what was
    // written ahead of the save.
    writer.Shrunk(recordCount);
}

// Text keys compare as NUL-terminated texts, but only within the key field: a
// name that fills its field without a NUL is longer than any key that fits
// there, so it can equal none, and nothing is read past the field.
bool RecordFile::KeyEquals(const unsigned char* record, const unsigned char* key) const
{
    if (binaryKey)
        return std::memcmp(record, key, keyLength) == 0;
    for (int i = 0; i < keyLength; ++i)
    {
        if (record[i] != key[i])
            return false;
        if (key[i] == '\0')
            return true;
    }
    return false;
}

const unsigned char* RecordFile::Find(const void* key) const
{
    if (key == nullptr)
        return nullptr;
    const unsigned char* keyBytes = static_cast<const unsigned char*>(key);
    for (int i = 0; i < recordCount; ++i)
    {
        const unsigned char* record = records + static_cast<size_t>(i) * bytesPerRecord;
        if (KeyEquals(record, keyBytes))
            return record;
    }
    return nullptr;
}

int RecordFile::Fetch(void* buffer) const
{
    const unsigned char* found = Find(buffer);
    if (found == nullptr)
        return -1;
    std::memcpy(buffer, found, bytesPerRecord);
    return 0;
}

const unsigned char* RecordFile::Record(int index) const
{
    if (index < 0 || index >= recordCount)
        return nullptr;
    return records + static_cast<size_t>(index) * bytesPerRecord;
}

unsigned char* RecordFile::MutableRecord(int index)
{
    if (index < 0 || index >= recordCount)
        return nullptr;
    return records + static_cast<size_t>(index) * bytesPerRecord;
}
