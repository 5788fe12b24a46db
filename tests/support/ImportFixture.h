#ifndef PELGATH_TESTS_SUPPORT_IMPORTFIXTURE_H
#define PELGATH_TESTS_SUPPORT_IMPORTFIXTURE_H

#include "import/run/ImportOptions.h"
#include "store/ObservationRecord.h"
#include "support/FileBytes.h"
#include "support/ObservationFields.h"
#include "support/RecordingReporter.h"
#include "support/TestHost.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <string>
#include <vector>

// The import log is a text file of the platform.
const std::string lineEnd = TestPlatform::LineEnd();

// Import runs into a host of the test's own, with what they tell the user
// and what they leave on the disk.
class ImportFixture : public ::testing::Test
{
protected:
    ImportFixture();

    // Writes a file into the source folder and gives its path.
    std::string Source(const std::string& name, const std::string& bytes) const;
    std::string DataFile(const std::string& name) const;
    std::string ProgramFile(const std::string& name) const;

    // Runs one import of the given format for the observers.
    void RunImport(SourceFormat format, const std::vector<wxString>& observers);

    // The records of an observer's ".obs" file on disk (after its header).
    std::vector<ObservationFields> StoredRecords(const std::string& code) const;
    // The lines of the import log, without their line ends.
    std::vector<std::string> LogLines() const;
    // "Users" as a fresh reader of the configuration file finds it.
    wxString UsersOnDisk() const;

    void WriteConfig(const wxString& key, const wxString& value);

    TestHost host;
    const FixtureFolder& root;
    const wxString sourceFolder;
    const wxString dataFolder;
    const wxString programFolder;
    RecordingReporter reporter;
    ImportOptions options;
};

#endif
