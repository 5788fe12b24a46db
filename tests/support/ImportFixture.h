#ifndef PELGATH_TESTS_SUPPORT_IMPORTFIXTURE_H
#define PELGATH_TESTS_SUPPORT_IMPORTFIXTURE_H

#include "import/ImportOptions.h"
#include "import/ImportReporter.h"
#include "import/TextObservationLayout.h"
#include "store/ObservationRecord.h"
#include "support/FileBytes.h"
#include "support/FixtureFolder.h"
#include "support/TestStore.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class HostConfig;

// Keeps everything an import run tells the user.
class RecordingReporter : public ImportReporter
{
public:
    struct Message
    {
        wxString text;
        wxString caption;
    };

    void SetStatus(const wxString& text) override { statuses.push_back(text); }
    void ReportError(const wxString& message, const wxString& caption) override
    {
        errors.push_back({message, caption});
    }
    void ReportRejected(const wxString& message, const wxString& caption) override
    {
        rejected.push_back({message, caption});
    }
    void ReportWarning(const wxString& message, const wxString& caption) override
    {
        rejected.push_back({message, caption});
    }
    void ReportCount(const wxString& message, const wxString& caption) override
    {
        counts.push_back({message, caption});
    }

    std::vector<wxString> statuses;
    std::vector<Message> errors;
    // The exclamation boxes, rejected observations and skipped observers, in
    // the order they came.
    std::vector<Message> rejected;
    std::vector<Message> counts;
};

// The fields of one source line, placed at the columns of a layout.
struct LineFields
{
    std::string star;
    std::string julianDate;
    std::string magnitude;
    std::string bandAndCodes;
    std::string observer;
    std::string text11;
    std::string text7;
    std::string text32;
};

std::string BuildLine(const TextObservationLayout& layout, const LineFields& fields);

// The import log is a text file of the platform.
#ifdef __WINDOWS__
const std::string lineEnd = "\r\n";
#else
const std::string lineEnd = "\n";
#endif

// A host installation in a temporary folder: its configuration files (data
// folder set, program folder set), an empty data folder and a source folder.
class ImportFixture : public ::testing::Test
{
protected:
    ImportFixture();
    ~ImportFixture() override;

    // Writes a file into the source folder and gives its path.
    std::string Source(const std::string& name, const std::string& bytes) const;
    std::string DataFile(const std::string& name) const;
    std::string ProgramFile(const std::string& name) const;

    // Runs one import of the given format for the observers.
    void RunImport(SourceFormat formatIndex, const std::vector<wxString>& observers);

    // The records of an observer's ".obs" file on disk (after its header).
    std::vector<ObservationRecord> StoredRecords(const std::string& code) const;
    // The lines of the import log, without their line ends.
    std::vector<std::string> LogLines() const;
    // "Users" as a fresh reader of the configuration file finds it.
    wxString UsersOnDisk() const;

    void WriteConfig(const wxString& key, const wxString& value);

    FixtureFolder root;
    wxString sourceFolder;
    wxString dataFolder;
    wxString programFolder;
    std::unique_ptr<TestStore> store;
    std::unique_ptr<HostConfig> config;
    RecordingReporter reporter;
    ImportOptions options;

private:
    HostConfig* previousConfig;
};

#endif
