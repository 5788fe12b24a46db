#include "store/DateTime.h"

#include "store/PlatformFiles.h"

#include <wx/time.h>

#include <ctime>

namespace
{
// Fliegel and Van Flandern: the number of the Julian day that begins at noon
// of the given proleptic Gregorian date.
int DayNumber(int year, int month, int day)
{
    const int a = (month - 14) / 12;
    return (1461 * (year + 4800 + a)) / 4 + (367 * (month - 2 - 12 * a)) / 12 - (3 * ((year + 4900 + a) / 100)) / 4
           + day - 32075;
}

// Day numbers run Monday 0 to Sunday 6 modulo 7.
int DaysToSunday(int dayNumber)
{
    return (6 - (dayNumber % 7 + 7) % 7) % 7;
}

// The host's rule, by whole days: March's changeover Sunday falls on 25-31 and
// counts as summer time; October's is looked for on 24-30 (the host's own
// quirk, kept so converted dates match the host's) and counts as winter time.
int SummerTime(int year, int month, int day)
{
    if (month >= 4 && month <= 9)
        return 1;
    if (month == 3)
    {
        if (day < 25)
            return 0;
        int sunday = day + DaysToSunday(DayNumber(year, month, day));
        if (sunday > 31)
            sunday -= 7;
        return day >= sunday ? 1 : 0;
    }
    if (month == 10)
    {
        if (day < 24)
            return 1;
        int sunday = day + DaysToSunday(DayNumber(year, month, day));
        if (sunday > 30)
            sunday -= 7;
        return day < sunday ? 1 : 0;
    }
    return 0;
}

int StandardZoneHours()
{
    // Integer division truncates toward zero, so a zone of 5 h 30 min east is 5.
    return static_cast<int>(PlatformFiles::StandardZoneSecondsWest() / -3600);
}
} // namespace

DateTime::DateTime()
    : zoneHours(StandardZoneHours())
{
    SetNow();
}

DateTime::~DateTime() = default;

void DateTime::SetNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm universal{};
    wxGmtime_r(&now, &universal);
    SetUniversal(universal.tm_year + 1900, universal.tm_mon + 1, universal.tm_mday, universal.tm_hour, universal.tm_min,
                 universal.tm_sec);
}

int DateTime::SetUniversal(int year, int month, int day, int hour, int minute, int second)
{
    const int dayNumber = DayNumber(year, month, day);
    const double sixtieth = 1.0 / 60;
    const double twentyFourth = 1.0 / 24;
    jd = dayNumber + (hour + (minute + second * sixtieth) * sixtieth) * twentyFourth - 0.5;
    summerTime = SummerTime(year, month, day);
    return 1;
}

int DateTime::SetLocal(int year, int month, int day, int hour, int minute, int second)
{
    SetUniversal(year, month, day, hour, minute, second);
    jd -= (zoneHours + summerTime) / 24.0;
    return 1;
}

int DateTime::GetJD(double& result) const
{
    result = jd;
    return 1;
}
