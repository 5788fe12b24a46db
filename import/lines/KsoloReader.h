#ifndef PELGATH_KSOLOREADER_H
#define PELGATH_KSOLOREADER_H

#include "import/lines/TextObservationLayout.h"
#include "import/reader/SourceReader.h"
#include "import/source/SourceFolder.h"

class JulianDateReader;
class RecordSink;
struct ReaderInput;

// KSOLO's data: every ".raw" file of an observer, one observation per
// fixed-column line.  Each file is logged as soon as it has been read.
class KsoloReader : public SourceReader
{
public:
    // An observer's files are named by the code and the pattern `fileSuffix`.
    KsoloReader(const ReaderInput& input, RecordSink& sink, const char* fileSuffix);

    wxString FileCode(const wxString& code) const override;
    bool ReadObserver(const wxString& code) override;

private:
    // One of the observer's files; false when the reading stops.
    bool ReadFile(const wxString& path, const std::string& code);

    RecordSink& sink;
    const JulianDateReader& dates;
    const char* const fileSuffix;
    const SourceFolder folder;
    // The magnitude and band spellings of every file of the run.
    ColumnSpellings spellings;
};

#endif
