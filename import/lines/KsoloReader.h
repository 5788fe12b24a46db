#ifndef PELGATH_KSOLOREADER_H
#define PELGATH_KSOLOREADER_H

#include "import/source/SourceFolder.h"
#include "import/reader/SourceReader.h"
#include "import/lines/TextObservationLayout.h"

class ImportRun;

// KSOLO's data: every ".raw" file of an observer, one observation per
// fixed-column line.  Each file is logged as soon as it has been read.
class KsoloReader : public SourceReader
{
public:
    // An observer's files are named by the code and the pattern `fileSuffix`.
    KsoloReader(ImportRun& run, const char* fileSuffix);

    wxString FileCode(const wxString& code) const override;
    bool ReadObserver(const wxString& code) override;

private:
    ImportRun& run;
    const char* const fileSuffix;
    const SourceFolder folder;
    // The magnitude and band spellings of every file of the run.
    ColumnSpellings spellings;
};

#endif
