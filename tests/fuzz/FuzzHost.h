#ifndef PELGATH_TESTS_FUZZHOST_H
#define PELGATH_TESTS_FUZZHOST_H

#include "import/ImportReporter.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class HostConfig;

// Counts what an import run tells the user, without showing anything.
class SilentReporter : public ImportReporter
{
public:
    void SetStatus(const wxString&) override {}
    void ReportError(const wxString&, const wxString&) override { ++errors; }
    void ReportRejected(const wxString&, const wxString&) override { ++rejected; }
    void ReportWarning(const wxString&, const wxString&) override { ++warnings; }
    void ReportCount(const wxString& message, const wxString&) override
    {
        ++counts;
        countMessage = message;
    }

    int errors = 0;
    int rejected = 0;
    int warnings = 0;
    int counts = 0;
    wxString countMessage;
};

// A host installation for a fuzz target: configuration, data, program and
// source folders in one temporary folder (on a RAM disk where there is one,
// since every save is flushed to the disk), made once per process and removed
// at its exit.
class FuzzHost
{
public:
    static FuzzHost& Get();

    // Writes the bytes to a file of a folder and gives its path.
    static std::string Write(const wxString& folder, const std::string& name, std::string_view bytes);
    // Removes every file of a folder.
    static void Clear(const wxString& folder);

    // The parts of an input that holds several files, cut at partSeparator.
    static std::vector<std::string_view> Parts(const std::uint8_t* data, std::size_t size, std::size_t count);
    static constexpr std::string_view partSeparator = "@@PART@@";

    wxString root;
    wxString sourceFolder;
    wxString dataFolder;
    wxString programFolder;

private:
    FuzzHost();

    std::unique_ptr<HostConfig> config;
};

#endif
