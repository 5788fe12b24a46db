#ifndef PELGATH_DATETIME_H
#define PELGATH_DATETIME_H

// A calendar date and clock time as a Julian Date in Universal Time, with the
// computer's standard time zone and the host's summer-time rule.
class DateTime
{
public:
    DateTime();
    virtual ~DateTime();

    void SetNow();
    int SetUniversal(int year, int month, int day, int hour, int minute, int second);
    int SetLocal(int year, int month, int day, int hour, int minute, int second);
    int GetJD(double& result) const;

    double jd = 0.0;
    int summerTime = 0;
    int zoneHours = 0;
};

#endif
