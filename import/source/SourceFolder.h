#ifndef PELGATH_SOURCEFOLDER_H
#define PELGATH_SOURCEFOLDER_H

#include <wx/arrstr.h>
#include <wx/string.h>

// The folder of a source program's data, with names matched as the Windows
// file system matches them: data copied from a DOS disk is often upper case.
class SourceFolder
{
public:
    explicit SourceFolder(const wxString& folder);

    // The folder, "/" and the name: how the source files are named.
    wxString Join(const wxString& name) const;

    // The path of `name` in the folder: the exact name when it exists,
    // otherwise the file whose name matches without regard to case, otherwise
    // Join(name), so that opening it fails with the name the user expects.
    wxString FindFile(const wxString& name) const;

    // Full paths of the files (never folders) directly in the folder whose
    // names match `pattern` ("?" one character, "*" any run, case ignored),
    // in the order a Windows listing gives: names compared upper-cased, byte
    // by byte.  Hidden files count only when asked for.
    wxArrayString ListFiles(const wxString& pattern, bool withHidden) const;

    bool HasFileMatching(const wxString& pattern) const;

private:
    wxString folder;
};

#endif
