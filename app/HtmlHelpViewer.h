#ifndef PELGATH_HTMLHELPVIEWER_H
#define PELGATH_HTMLHELPVIEWER_H

#include "app/HelpViewer.h"

#include <wx/string.h>

// Help on Windows: the system's HTML Help viewer shows the topic, owned by the
// desktop, so it stays open beside the wizard and after the program ends.
class HtmlHelpViewer : public HelpViewer
{
public:
    void ShowTopic(const wxString& helpFile, const wxString& topic) override;

    // What the viewer is asked to display: the topic inside the compiled
    // help file, in the viewer's window type "default".
    static wxString Target(const wxString& helpFile, const wxString& topic);
};

#endif
