#ifndef PELGATH_PROGRAMFOLDERTEXT_H
#define PELGATH_PROGRAMFOLDERTEXT_H

#include "import/run/TextFilePlace.h"

#include <wx/string.h>

#include <cstdio>
#include <ctime>
#include <string>

class HostConfig;

// A text file in the program folder that lines are only ever added to: the
// import log and the list of rejected observations.  Each line is handed to
// the system as it is appended, so it is in the file when Append returns.
// Where the program folder cannot take the line (under Program Files, for a
// user without administrator rights) it goes to the file of that name in the
// user's own folder for the program's files, which is made when missing; a
// line that neither place takes is passed over, as neither file may disturb
// an import.
class ProgramFolderText
{
public:
    // The file of that name in the program folder that the configuration
    // names.  It is opened at the first line and stays open while this
    // object lives: a run that appends line after line opens it once.
    ProgramFolderText(const HostConfig& config, const wxString& name);
    ~ProgramFolderText();
    ProgramFolderText(const ProgramFolderText&) = delete;
    ProgramFolderText& operator=(const ProgramFolderText&) = delete;

    // Appends `line`, which ends in "\n": in text mode, so on Windows the line
    // ends in CR LF, as the host's tools expect.  Gives where the line went.
    // Until the program folder's file is open, the program folder is tried
    // again at each line, and then the user's folder.
    const TextFilePlace& Append(const std::string& line);

    // One line, with the file opened and closed again for it.
    static void Append(const HostConfig& config, const wxString& name, const std::string& line);

    // The current local date and time as the runtime's "%c" writes it under
    // the locale in force.
    static std::string TimeStamp();
    // The same of the local time at `when`.
    static std::string TimeStamp(std::time_t when);

private:
    // Opens the file in the first place that takes it, the program folder
    // before the user's; keeps the file of the user's folder when it is open
    // and the program folder still refuses.
    void Open();
    void OpenInUserFolder();
    void Close();

    const HostConfig& config;
    const wxString name;
    std::FILE* file = nullptr;
    TextFilePlace place;
};

#endif
