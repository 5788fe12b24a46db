#ifndef PELGATH_HELPVIEWER_H
#define PELGATH_HELPVIEWER_H

#include <wx/string.h>

// Shows one topic of a compiled help file.  The program installs the
// platform's viewer at start-up; the configuration only names the file.
class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    virtual void ShowTopic(const wxString& helpFile, const wxString& topic) = 0;

    // A new viewer of the system the program runs on, the one the build
    // holds: HtmlHelpViewer on Windows (HelpViewerWindows.cpp), ChmHelpViewer
    // under GTK (HelpViewerGtk.cpp).
    static HelpViewer* NewSystemViewer();
};

#endif
