#ifndef PELGATH_OBSERVATIONFILE_H
#define PELGATH_OBSERVATIONFILE_H

#include "store/LazyIndex.h"
#include "store/RecordFile.h"
#include "store/RepeatIndex.h"

class HostConfig;

// The ".obs" file of the observer being imported, in the data folder that
// the host's configuration names.  Files of the host's older format are
// brought up to date in memory when opened.
class ObservationFile : public RecordFile
{
public:
    explicit ObservationFile(const HostConfig& config);
    ~ObservationFile() override;

    // Opens the file named by the observer's code, as given, case included.
    int Open(const wxString& code);
    // One more than the largest id in the table; kept as the table changes,
    // so numbering a long import is not quadratic.
    int NextId() const;
    // Whether the last record repeats an observation of the records before
    // it (see RepeatIndex).  The index is built at the first question after
    // the table is loaded and kept as the table grows.
    RepeatIndex::Outcome LastRecordRepeats();

private:
    // The largest id among the records counted so far; NextId only looks at
    // what was added after that.
    mutable int largestId = 0;
    mutable LazyIndex idsCounted;
    RepeatIndex repeats;
    const HostConfig& config;
};

#endif
