#ifndef PELGATH_TESTS_TESTFOLDER_H
#define PELGATH_TESTS_TESTFOLDER_H

#include <string>
#include <vector>

// A fresh folder for one test, removed with everything in it.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& path() const { return folder; }
    std::string File(const std::string& name) const { return folder + "/" + name; }
    std::string Write(const std::string& name, const std::string& bytes) const;
    // The bytes of a file in the folder; empty when it cannot be read.
    std::string Read(const std::string& name) const;
    // The names in the folder, sorted, so a left-over temporary file shows.
    std::vector<std::string> Names() const;

private:
    std::string folder;
};

#endif
