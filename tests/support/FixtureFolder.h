#ifndef PELGATH_TESTS_SUPPORT_FIXTUREFOLDER_H
#define PELGATH_TESTS_SUPPORT_FIXTUREFOLDER_H

#include <wx/string.h>

#include <string>
#include <vector>

// A fresh folder for one test's fixture files, removed with everything in it.
class FixtureFolder
{
public:
    // Made in the parent folder; in the system's temporary folder without one.
    explicit FixtureFolder(const wxString& parent = wxString());
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;

    const wxString& path() const { return folder; }
    // Full path of a name in the folder; the name is taken as bytes.
    std::string File(const std::string& name) const;
    // Writes the bytes to the named file and gives its full path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // The bytes of a file in the folder; empty when it cannot be read.
    std::string Read(const std::string& name) const;
    // The names in the folder, sorted, so a left-over temporary file shows.
    std::vector<std::string> Names() const;
    void MakeFolder(const std::string& name) const;

private:
    std::string Bytes() const;

    wxString folder;
};

#endif
