/*
 * Turns the figures and lists of a check into one tab-separated text. Text puts the heading lines
 * first, then the table of observers with its totals, then the sections for problems, rejections
 * and similar records, each of which gives no text at all when it has no entries. Rows built here
 * go through Line and so through Joined, which keeps a field from breaking its row; the rejected
 * rows arrive joined already.
 */
#include "import/run/CheckReport.h"

#include <wx/datetime.h>
#include <wx/intl.h>

namespace
{
wxString Line(std::initializer_list<wxString> fields)
{
    return CheckReport::Joined(fields) + '\n';
}

wxString Number(int number)
{
    return wxString::Format("%d", number);
}

wxString Day(double julianDate)
{
    // Five decimals resolve 0.00001 day, a little under a second; the decimal separator is the
    // current locale's.
    return wxString::FromDouble(julianDate, 5);
}

wxString FileColumn(const CheckReport::Observer& observer)
{
    if (observer.observationFile.empty())
        return wxString();
    // `stored` is tested for presence, not for value, so a file that holds zero observations still
    // shows its count. The number is passed twice: once to choose the plural form, once to fill in
    // %d.
    const wxString held = observer.stored
                              ? wxString::Format(wxPLURAL("(%d observation)", "(%d observations)", *observer.stored),
                                                 *observer.stored)
                              : _("(new)");
    return observer.observationFile + ' ' + held;
}

wxString Table(const std::vector<CheckReport::Observer>& observers)
{
    wxString text = Line({_("Observer"), _("Read"), _("To add"), _("Already stored"), _("Rejected"), _("Similar"),
                          _("Observation file")});
    CheckReport::Observer total;
    for (const CheckReport::Observer& observer : observers)
    {
        text += Line({observer.code, Number(observer.read), Number(observer.toAdd), Number(observer.alreadyStored),
                      Number(observer.rejected), Number(observer.similar), FileColumn(observer)});
        total.read += observer.read;
        total.toAdd += observer.toAdd;
        total.alreadyStored += observer.alreadyStored;
        total.rejected += observer.rejected;
        total.similar += observer.similar;
    }
    // The sums have no file to name, so this row ends one field short of the others.
    return text + Line({_("Total"), Number(total.read), Number(total.toAdd), Number(total.alreadyStored),
                        Number(total.rejected), Number(total.similar)});
}

wxString Problems(const CheckReport& report)
{
    if (report.problems.empty())
        return wxString();
    wxString text = "\n" + Line({_("Problems")});
    for (const CheckReport::Problem& problem : report.problems)
        text += Line({problem.code, problem.message, problem.reason});
    if (report.stopsAt)
        text += Line({wxString::Format(_("An import now would stop at %s; the observers after it would not be "
                                         "imported."),
                                       *report.stopsAt)});
    return text;
}

wxString Rejections(const std::vector<wxString>& rejected)
{
    if (rejected.empty())
        return wxString();
    wxString text = "\n" + Line({_("Rejected")});
    // Each entry carries its own tabs from Joined; sent through Line it would count as a single
    // field and lose them to blanks.
    for (const wxString& line : rejected)
        text += line + '\n';
    return text;
}

wxString Similarities(const std::vector<CheckReport::Similar>& similar)
{
    if (similar.empty())
        return wxString();
    wxString text = "\n" + Line({_("Similar")});
    for (const CheckReport::Similar& entry : similar)
        text += Line({entry.code, entry.star, Day(entry.julianDate), entry.magnitude, entry.band,
                      Number(entry.storedId), Day(entry.storedJulianDate), entry.storedMagnitude});
    return text;
}
} // namespace

wxString CheckReport::Text() const
{
    wxString text = Line({_("Pelgath check"), wxDateTime(madeAt).Format("%c")});
    text += Line({_("Format"), formatName});
    text += Line({_("Folder"), folder});
    text += Line({_("Skip observations that are already in the observation files"), skipStored ? _("yes") : _("no")});
    text += "\n" + Table(observers);
    return text + Problems(*this) + Rejections(rejected) + Similarities(similar);
}

wxString CheckReport::Joined(const std::vector<wxString>& fields)
{
    wxString line;
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        if (i > 0)
            line += '\t';
        // Any character below 0x20 becomes a blank, so "a\tb" stays one field, "a b". The
        // separating tab is added outside this loop, and an empty field still gets one, which
        // keeps the later columns in place.
        for (const wxUniChar c : fields[i])
            line += c.GetValue() < 0x20 ? wxUniChar(' ') : c;
    }
    return line;
}
