#ifndef PELGATH_CHECKREPORT_H
#define PELGATH_CHECKREPORT_H

#include <wx/string.h>

#include <ctime>
#include <optional>
#include <vector>

// What a check of the import found, observer by observer, and its text: lines
// of fields separated by tabs, so that it opens in a spreadsheet, with the
// headers translated and the numbers plain integers.
struct CheckReport
{
    struct Observer
    {
        // The code as the import uses it (KSOLO's upper-cased).
        wxString code;
        // The records the reader made, the rejected included.
        int read = 0;
        int toAdd = 0;
        // Those the skip box leaves out, counted whether it is ticked or not.
        int alreadyStored = 0;
        int rejected = 0;
        // Of those to add, the observations that no byte comparison finds but
        // that share their star and time with a stored record.
        int similar = 0;
        // The observer's file; empty for a code that cannot name one.
        wxString observationFile;
        // What the file holds as it is, none for a file that is not there.
        std::optional<int> stored;
    };

    // What would end the import, or leave an observer out.
    struct Problem
    {
        // Empty for what all observers share (a table of the format, the
        // catalogue).
        wxString code;
        wxString message;
        wxString reason;
    };

    // An observation among those to add and the stored record it resembles.
    struct Similar
    {
        wxString code;
        wxString star;
        double julianDate = 0;
        wxString magnitude;
        wxString band;
        int storedId = 0;
        double storedJulianDate = 0;
        wxString storedMagnitude;
    };

    std::time_t madeAt = 0;
    wxString formatName;
    wxString folder;
    bool skipStored = false;
    std::vector<Observer> observers;
    std::vector<Problem> problems;
    // The observer at which an import now would stop (empty when no
    // observer is selected); none when it would get through.
    std::optional<wxString> stopsAt;
    // Each rejected observation in the columns of "Pelgath-rejected.txt"
    // after its time stamp, tab-separated.
    std::vector<wxString> rejected;
    std::vector<Similar> similar;

    // The report's text, its lines ended by "\n".
    wxString Text() const;
    // Fields as one line of the report, without its end: a tab or a line end
    // inside a field would move the rest, and is a blank instead.
    static wxString Joined(const std::vector<wxString>& fields);
};

#endif
