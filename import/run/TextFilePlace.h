#ifndef PELGATH_TEXTFILEPLACE_H
#define PELGATH_TEXTFILEPLACE_H

#include <wx/string.h>

// Where a line appended to one of the program's text files went: into the
// file in the program folder, into the file of that name in the user's own
// folder for the program's files (UserFilesFolder), or nowhere, when neither
// could be opened.
struct TextFilePlace
{
    enum Folder
    {
        programFolder,
        userFolder,
        nowhere
    };
    Folder folder = nowhere;
    // The file's full path in the user's folder; empty in the other places.
    wxString path;
};

#endif
