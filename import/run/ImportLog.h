#ifndef PELGATH_IMPORTLOG_H
#define PELGATH_IMPORTLOG_H

#include "import/run/SourceFormat.h"

#include <wx/string.h>

class HostConfig;

// "Pelgath.log" in the program folder, or in the user's own folder for the
// program's files when the program folder cannot take it: one line for every
// source file an import has read, for whoever wants to know later what came
// from where.
class ImportLog
{
public:
    // Appends the line and closes the file again, so the line is on disk when
    // this returns.  A log that cannot be written never disturbs the import.
    static void Append(const HostConfig& config, SourceFormat format, const wxString& observer,
                       const wxString& sourcePath);
};

#endif
