#ifndef PELGATH_TESTS_FIXTUREFOLDER_H
#define PELGATH_TESTS_FIXTUREFOLDER_H

#include <wx/string.h>

#include <string>

// A fresh folder for one test's fixture files, removed with everything in it.
class FixtureFolder
{
public:
    FixtureFolder();
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;

    const wxString& path() const { return folder; }
    // Full path of a name in the folder; the name is taken as bytes.
    std::string File(const std::string& name) const;
    // Writes the bytes to the named file and gives its full path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    void MakeFolder(const std::string& name) const;

private:
    wxString folder;
};

#endif
