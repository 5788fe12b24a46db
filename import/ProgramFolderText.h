#ifndef PELGATH_PROGRAMFOLDERTEXT_H
#define PELGATH_PROGRAMFOLDERTEXT_H

#include <wx/string.h>

#include <string>

class HostConfig;

// A text file in the program folder that lines are only ever added to: the
// import log and the list of rejected observations.  Each line is opened,
// written and closed again, so it is on disk when Append returns; a file that
// cannot be written is passed over, as neither may disturb an import.
class ProgramFolderText
{
public:
    // Appends `line`, which ends in "\n", to the file of that name in the
    // program folder that the configuration names: in text mode, so on
    // Windows the line ends in CR LF, as the host's tools expect.
    static void Append(const HostConfig& config, const wxString& name, const std::string& line);

    // The current local date and time as the runtime's "%c" writes it under
    // the locale in force.
    static std::string TimeStamp();
};

#endif
