#ifndef PELGATH_IMPORTCHECK_H
#define PELGATH_IMPORTCHECK_H

#include "import/reader/JulianDateReader.h"
#include "import/reader/RecordSink.h"
#include "import/run/CheckReport.h"
#include "import/run/HostInstallation.h"
#include "import/run/ImportOptions.h"
#include "import/run/NewRecords.h"
#include "import/run/SourceFormat.h"
#include "store/SimilarIndex.h"

class SourceReader;

// The import as it stands, with every file read and none written: no ".obs",
// no temporary file, no log line, no list of rejections, no "Users".  The
// same readers, conversions, identification and repeat test as the import,
// through a sink of its own that counts what the import would store, and
// goes on past what would end the import, so that every observer is seen.
class ImportCheck : public RecordSink
{
public:
    ImportCheck(const ImportOptions& options, const HostInstallation& host);

    CheckReport Run();

    unsigned char* NewRecord() override;
    bool RecordFilled() override;
    void Rejected(std::string_view observer, const wxString& message,
                  const std::vector<std::string_view>& fields) override;
    void SourceRead(const wxString& path) override;
    void CannotOpen(const wxString& message, const SystemError& why) override;
    void CannotRead(const wxString& message, const SystemError& why = SystemError()) override;

private:
    void CheckObserver(SourceReader* reader, const wxString& code);
    // Opens the observer's file as the import would; false when it cannot.
    bool OpenFile(CheckReport::Observer& line);
    void NoteSimilar(const unsigned char* record, const unsigned char* stored);
    void Problem(const wxString& code, const wxString& message, const SystemError& why, bool stops);
    CheckReport::Observer& Current() { return report.observers.back(); }

    const ImportOptions& importOptions;
    const HostInstallation installation;
    const SourceFormatInfo& format;
    const JulianDateReader dates;
    NewRecords newRecords;
    SimilarIndex similarRecords;
    CheckReport report;
};

#endif
