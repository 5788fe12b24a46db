#ifndef PELGATH_TESTS_FUZZTARGET_H
#define PELGATH_TESTS_FUZZTARGET_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class TestHost;

// What the fuzz targets share: the one host installation every input of the
// process is run in, and the files an input holds.
class FuzzTarget
{
public:
    // Made at the first input, on a RAM disk where there is one (every save
    // is flushed to the disk), and removed at the process's exit.
    static TestHost& Host();

    // The parts of an input that holds several files, cut at partSeparator.
    static std::vector<std::string_view> Parts(const std::uint8_t* data, std::size_t size, std::size_t count);
    static constexpr std::string_view partSeparator = "@@PART@@";
};

#endif
