#ifndef PELGATH_PCOBSREADER_H
#define PELGATH_PCOBSREADER_H

#include "import/lines/TextObservationLayout.h"
#include "import/reader/SourceReader.h"
#include "import/source/SourceFolder.h"

class JulianDateReader;
class RecordSink;
struct ReaderInput;

// PCObs's data: each observer's "Cumulative.txt" file, two header lines and
// then one observation per fixed-column line.
class PcobsReader : public SourceReader
{
public:
    // An observer's file is named by the code and `fileSuffix`.
    PcobsReader(const ReaderInput& input, RecordSink& sink, const char* fileSuffix);

    bool ReadObserver(const wxString& code) override;
    wxString SavedSource() const override { return path; }

private:
    RecordSink& sink;
    const JulianDateReader& dates;
    const char* const fileSuffix;
    const SourceFolder folder;
    // The magnitude and band spellings of every file of the run.
    ColumnSpellings spellings;
    wxString path;
};

#endif
