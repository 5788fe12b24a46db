#ifndef PELGATH_HELPDISPLAY_H
#define PELGATH_HELPDISPLAY_H

#include <wx/string.h>

class HelpViewer;
class HostConfig;

// One slot of the working copy of the built-in text table.
struct TextEntry
{
    int number;
    char text[1024];
};

// The program's help: the host's built-in text table, whose text 102 names
// the help file (start-up puts the translated name there), and the file's
// display at a topic in the platform's viewer.  The file lies in the program
// folder that the host's configuration names.
class HelpDisplay
{
public:
    explicit HelpDisplay(const HostConfig& config);
    ~HelpDisplay();
    HelpDisplay(const HelpDisplay&) = delete;
    HelpDisplay& operator=(const HelpDisplay&) = delete;

    int ReloadTexts();
    wxString GetText(int number);
    // Start-up puts the translated help file name into the built-in table.
    static void SetBuiltinText(int number, const wxString& text);

    // Opens the help file named by text 102 (or the host's own) at a topic.
    void ShowHelp(const wxString& topic);
    void SetHelpViewer(HelpViewer* viewer) { helpViewer = viewer; }

private:
    const HostConfig& config;
    TextEntry* texts = nullptr;
    HelpViewer* helpViewer = nullptr;
};

#endif
