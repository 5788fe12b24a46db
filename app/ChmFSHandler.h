#ifndef PELGATH_CHMFSHANDLER_H
#define PELGATH_CHMFSHANDLER_H

#include <wx/filesys.h>

// Lets the framework's file system, and so its HTML window, read the topics
// of a compiled help file: "file:/path/help.chm#chm:index.html".  Links
// between topics are relative, so the HTML window resolves them against the
// same help file by itself.
class ChmFSHandler : public wxFileSystemHandler
{
public:
    bool CanOpen(const wxString& location) override;
    wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override;

    // The location of a topic of a help file given by its path.
    static wxString MakeLocation(const wxString& helpFile, const wxString& topic);
    // The help file's path and the topic of a location; false when the
    // location is not one of ours.
    static bool SplitLocation(const wxString& location, wxString& helpFile, wxString& topic);
};

#endif
