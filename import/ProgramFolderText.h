#ifndef PELGATH_PROGRAMFOLDERTEXT_H
#define PELGATH_PROGRAMFOLDERTEXT_H

#include <wx/string.h>

#include <cstdio>
#include <ctime>
#include <string>

class HostConfig;

// A text file in the program folder that lines are only ever added to: the
// import log and the list of rejected observations.  Each line is handed to
// the system as it is appended, so it is in the file when Append returns; a
// file that cannot be written is passed over, as neither may disturb an
// import.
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
    // ends in CR LF, as the host's tools expect.  A file that could not be
    // opened is tried again at the next line.
    void Append(const std::string& line);

    // One line, with the file opened and closed again for it.
    static void Append(const HostConfig& config, const wxString& name, const std::string& line);

    // The current local date and time as the runtime's "%c" writes it under
    // the locale in force.
    static std::string TimeStamp();
    // The same of the local time at `when`.
    static std::string TimeStamp(std::time_t when);

private:
    const HostConfig& config;
    const wxString name;
    std::FILE* file = nullptr;
};

#endif
