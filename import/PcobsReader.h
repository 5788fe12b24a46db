#ifndef PELGATH_PCOBSREADER_H
#define PELGATH_PCOBSREADER_H

#include <wx/string.h>

class ImportRun;
class SourceFolder;

// The PCObs work of an import run: each observer's "Cumulative.txt" file, two
// header lines and then one observation per fixed-column line.
class PcobsReader
{
public:
    explicit PcobsReader(ImportRun& run);

    // False when the run has ended (a file could not be opened).
    bool Read();

private:
    bool ReadFile(const wxString& path);

    ImportRun& run;
};

#endif
