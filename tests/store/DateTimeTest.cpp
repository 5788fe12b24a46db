/*
 * Checks the Julian date, summer time and zone that DateTime works out, against known dates. Most
 * tests set a date through SetUniversal or SetLocal and then read the result from the fields or
 * GetJD. A local date depends on the zone hours the object holds at that moment, so these must be
 * in place before SetLocal.
 */
#include "store/DateTime.h"

#include "support/ZoneFixture.h"

#include <gtest/gtest.h>

#include <ctime>

namespace
{
struct UniversalCase
{
    int year, month, day, hour, minute, second;
    double jd;
};

struct SummerCase
{
    int year, month, day;
    int summerTime;
};

struct ZoneCase
{
    const char* zone;
    int zoneHours;
    double epoch;
};
} // namespace

TEST(DateTime, UniversalTimeGivesTheJulianDate)
{
    const UniversalCase cases[] = {
        {2000, 1, 1, 12, 0, 0, 2451545.0},
        {2000, 1, 1, 0, 0, 0, 2451544.5},
        {1858, 11, 17, 0, 0, 0, 2400000.5},
        {1899, 12, 30, 0, 0, 0, 2415018.5},
        {2000, 1, 1, 18, 0, 0, 2451545.25},
        // Days out of range go through the formula: 32 January is 1 February.
        {2000, 1, 32, 0, 0, 0, 2451575.5},
    };
    for (const UniversalCase& c : cases)
    {
        DateTime date;
        date.SetUniversal(c.year, c.month, c.day, c.hour, c.minute, c.second);
        double jd = 0.0;
        date.GetJD(jd);
        EXPECT_DOUBLE_EQ(jd, c.jd) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(DateTime, SecondsAndMinutesCountAsFractionsOfTheDay)
{
    DateTime date;
    date.SetUniversal(2000, 1, 1, 12, 30, 36);
    // 12:30:36 is 1836 seconds past noon, which is 0.02125 of a day after 2451545.
    EXPECT_NEAR(date.jd, 2451545.0 + (30 * 60 + 36) / 86400.0, 1e-9);
}

TEST(DateTime, SummerTimeChangesOnWholeDays)
{
    // In March the changeover must be found on the 31st as well: 31 March 2019 is a Sunday and
    // starts summer time, while the 25th to the 30th of that month still have none.
    const SummerCase cases[] = {
        {2003, 1, 15, 0},
        {2003, 2, 28, 0},
        {2003, 11, 1, 0},
        {2003, 12, 30, 0},
        {2003, 4, 1, 1},
        {2003, 9, 30, 1},
        {2003, 3, 24, 0},
        {2003, 3, 29, 0},
        {2003, 3, 30, 1},
        {2003, 3, 31, 1},
        {2003, 10, 23, 1},
        {2003, 10, 25, 1},
        {2003, 10, 26, 0},
        {2003, 10, 31, 0},
        // 31 October 2004 is a Sunday, but the changeover is looked for on 24-30.
        {2004, 10, 23, 1},
        {2004, 10, 24, 0},
        {2004, 10, 31, 0},
        {2019, 3, 25, 0},
        {2019, 3, 30, 0},
        {2019, 3, 31, 1},
    };
    for (const SummerCase& c : cases)
    {
        DateTime date;
        date.SetUniversal(c.year, c.month, c.day, 12, 0, 0);
        EXPECT_EQ(date.summerTime, c.summerTime) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(DateTime, LocalTimeSubtractsZoneAndSummerTime)
{
    DateTime date;
    date.zoneHours = 1;
    date.SetLocal(1899, 12, 30, 0, 0, 0);
    // One hour east of Greenwich takes 1/24 of a day from 2415018.5; five hours west, below, add
    // 5/24.
    EXPECT_EQ(date.jd, 2415018.4583333335);
    date.zoneHours = -5;
    date.SetLocal(1899, 12, 30, 0, 0, 0);
    EXPECT_EQ(date.jd, 2415018.7083333335);
    date.zoneHours = 1;
    date.SetLocal(2003, 7, 1, 12, 0, 0);
    // In July the zone's hour and the summer hour are both taken off, two hours in all.
    EXPECT_DOUBLE_EQ(date.jd, 2452822.0 - 2.0 / 24);
}

TEST(DateTime, ZoneComesFromTheSystemInWholeHoursTowardZero)
{
    // The sign in a POSIX zone text is reversed: CET-1 lies one hour east. Half hours are cut
    // toward zero, so 5:30 east gives 5 and 3:30 west gives -3.
    const ZoneCase cases[] = {
        {"UTC0", 0, 2415018.5},
        {"CET-1CEST", 1, 2415018.4583333335},
        {"EST5", -5, 2415018.7083333335},
        {"IST-5:30", 5, 2415018.5 - 5.0 / 24},
        {"NST3:30", -3, 2415018.5 + 3.0 / 24},
    };
    for (const ZoneCase& c : cases)
    {
        // Must come before the DateTime, which takes its zone when it is made.
        ZoneFixture zone(c.zone);
        DateTime epoch;
        EXPECT_EQ(epoch.zoneHours, c.zoneHours) << c.zone;
        epoch.SetLocal(1899, 12, 30, 0, 0, 0);
        double jd = 0.0;
        epoch.GetJD(jd);
        EXPECT_EQ(jd, c.epoch) << c.zone;
    }
}

TEST(DateTime, StartsAtTheCurrentUniversalTime)
{
    // 2440587.5 is the Julian date of 1 January 1970, 0:00 UTC, where Unix time starts. One second
    // is allowed either way for rounding.
    const double before = 2440587.5 + std::time(nullptr) / 86400.0;
    DateTime now;
    const double after = 2440587.5 + std::time(nullptr) / 86400.0;
    EXPECT_GE(now.jd, before - 1.0 / 86400);
    EXPECT_LE(now.jd, after + 1.0 / 86400);
}
