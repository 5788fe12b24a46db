#ifndef PELGATH_OBSERVATIONFILE_H
#define PELGATH_OBSERVATIONFILE_H

#include "store/LazyIndex.h"
#include "store/RecordFile.h"
#include "store/RepeatIndex.h"

// The ".obs" file of the observer being imported (currentObserver), in the
// host's data folder.  Files of the host's older format are brought up to
// date in memory when opened.
class ObservationFile : public RecordFile
{
public:
    ObservationFile();
    ~ObservationFile() override;

    int Open();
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
};

// The one observation file of the program; saves itself at exit when modified.
extern ObservationFile observationFile;

#endif
