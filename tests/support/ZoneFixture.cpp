/*
 * Swaps TZ for the object's lifetime; tzset makes the C library take up each change.
 */
#include "support/ZoneFixture.h"

#include <wx/utils.h>

#include <cstdlib>
#include <ctime>

ZoneFixture::ZoneFixture(const char* zone)
{
    if (const char* old = std::getenv("TZ"))
        previous = old;
    wxSetEnv("TZ", zone);
    tzset();
}

ZoneFixture::~ZoneFixture()
{
    // A TZ that was unset is unset again rather than left empty.
    if (previous)
        wxSetEnv("TZ", *previous);
    else
        wxUnsetEnv("TZ");
    tzset();
}
