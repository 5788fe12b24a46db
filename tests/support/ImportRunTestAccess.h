#ifndef PELGATH_IMPORTRUNTESTACCESS_H
#define PELGATH_IMPORTRUNTESTACCESS_H

#include "import/run/ImportRun.h"

#include <functional>

// What the tests, the fuzzers and the benchmark see of a run beyond its
// messages: one observer's pass with a reading of the test's own, and the
// numbers of records the run stored and skipped.
class ImportRunTestAccess
{
public:
    static bool ObserverPass(ImportRun& run, const wxString& code, const std::function<bool()>& readSource)
    {
        return run.ObserverPass(code, readSource);
    }

    static int ImportedCount(const ImportRun& run) { return run.importedCount; }
    static int SkippedCount(const ImportRun& run) { return run.skippedCount; }
};

#endif
