#ifndef PELGATH_KSOLOREADER_H
#define PELGATH_KSOLOREADER_H

class ImportRun;
class SourceFolder;

// The KSOLO work of an import run: every ".raw" file of each observer, one
// observation per fixed-column line.
class KsoloReader
{
public:
    explicit KsoloReader(ImportRun& run);

    // False when the run has ended (a file could not be opened).
    bool Read();

private:
    bool ReadFiles(const SourceFolder& folder);

    ImportRun& run;
};

#endif
