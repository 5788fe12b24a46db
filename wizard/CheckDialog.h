#ifndef PELGATH_CHECKDIALOG_H
#define PELGATH_CHECKDIALOG_H

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <vector>

class SystemError;
class wxTextCtrl;

// Shows the report of a check of the import: in a text box that can be read,
// selected and copied, and that a screen reader reads, and saved on request
// to a text file of the user's choice.  Closing it changes nothing.
class CheckDialog : public wxDialog
{
public:
    CheckDialog(wxWindow* parent, const wxString& report);

private:
    void OnSave(wxCommandEvent& event);
    // Writes the report as a text file of the system (CR LF and the code page
    // on Windows); false, with the system's reason, when the file is not
    // complete.
    bool WriteReport(const wxString& path, SystemError& why) const;
    // Lines up the columns of each part of the report (the parts are
    // separated by empty lines) at tab stops of the part's own; gives the
    // width of the widest line so laid out.
    int AlignColumns(wxTextCtrl* text) const;
    // The stops of the lines [from, to): each after the widest field of its
    // column and a gap; in pixels.
    static std::vector<int> ColumnStops(wxTextCtrl* text, const wxArrayString& lines, std::size_t from,
                                        std::size_t to);
    // Big enough for the report where the screen allows, never smaller than
    // a useful minimum.
    wxSize ReportSize(wxTextCtrl* text, int widestLine) const;

    const wxString report;
};

#endif
