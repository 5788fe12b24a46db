#include "support/ZoneFixture.h"

#include <cstdlib>
#include <ctime>

ZoneFixture::ZoneFixture(const char* zone)
{
    if (const char* old = std::getenv("TZ"))
        previous = old;
    setenv("TZ", zone, 1);
    tzset();
}

ZoneFixture::~ZoneFixture()
{
    if (previous)
        setenv("TZ", previous->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
