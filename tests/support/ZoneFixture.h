#ifndef PELGATH_TESTS_SUPPORT_ZONEFIXTURE_H
#define PELGATH_TESTS_SUPPORT_ZONEFIXTURE_H

#include <optional>
#include <string>

// Puts a time zone in force for one test and restores the one before.
class ZoneFixture
{
public:
    explicit ZoneFixture(const char* zone);
    ~ZoneFixture();
    ZoneFixture(const ZoneFixture&) = delete;
    ZoneFixture& operator=(const ZoneFixture&) = delete;

private:
    std::optional<std::string> previous;
};

#endif
