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
};

#endif
