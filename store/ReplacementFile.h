#ifndef PELGATH_REPLACEMENTFILE_H
#define PELGATH_REPLACEMENTFILE_H

#include "store/FileState.h"
#include "system/SystemError.h"

#include <wx/file.h>
#include <wx/string.h>

#include <cstddef>
#include <optional>

// The new contents of a file, written to a temporary file in the same folder
// and renamed over the old file only once every byte is on the disk: a
// failure at any step leaves the old file as it was.  A failure is not
// logged: the caller reports it, with the system's reason from error().
class ReplacementFile
{
public:
    ReplacementFile() = default;
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Creates the temporary file for `target`, an absolute path; false when
    // it cannot be made.
    bool Begin(const wxString& target);
    bool IsOpen() const { return file.IsOpened(); }
    const wxString& target() const { return targetPath; }

    bool Write(const void* data, std::size_t size);
    // Has the system start putting the bytes written since the last call on
    // the disk, for a caller that goes on to make more: the disk works
    // meanwhile, and Commit has less to wait for.
    void StartWriteback();
    // Flushes the file to the disk and renames it over the target; on a
    // failure the temporary file is removed.  The replacement keeps what the
    // user gave the old file: its mode on Linux, its attributes on Windows.
    // On Windows a target that another program holds open is waited for a
    // little; a read-only one is refused.  With `loaded`, what the target was
    // when its contents were read, the target must still be that (the same
    // file unchanged, or still none): otherwise another program has written
    // it since, and it is left as that program left it (targetChanged()).
    bool Commit(const std::optional<FileState>& loaded);
    // Removes the temporary file, leaving the target as it was.
    void Abandon();
    // Why the last Begin, Write or Commit failed.
    const SystemError& error() const { return failure; }
    // Whether the last Commit left the target alone because it was no longer
    // what was loaded.
    bool targetChanged() const { return changed; }

private:
    wxFile file;
    wxString temporaryPath;
    wxString targetPath;
    wxFileOffset written = 0;
    wxFileOffset handedToDisk = 0;
    SystemError failure;
    bool changed = false;

    // Whether the target is still what was loaded; false, with the reason
    // or targetChanged(), when it is not or cannot be looked at.
    bool TargetAsLoaded(const std::optional<FileState>& loaded);
};

#endif
