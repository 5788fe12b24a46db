#include "wizard/CheckDialog.h"

#include "store/PlatformFiles.h"
#include "system/SystemError.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/wxcrt.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
// Around the text and between the buttons, as on the wizard's pages.
constexpr int border = 7;
// The name that the save offers, in the user's documents folder.
const char* const defaultFileName = "Pelgath-check.txt";
} // namespace

CheckDialog::CheckDialog(wxWindow* parent, const wxString& report)
    : wxDialog(parent, wxID_ANY, _("Check of the import"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      report(report)
{
    // Read-only but not disabled: the user selects and copies, and a screen
    // reader reads it line by line.  Unwrapped, so that the tab-separated
    // columns stay on their lines; rich where the system's plain box (on
    // Windows) knows no tab stops but its own.
    wxTextCtrl* text = new wxTextCtrl(this, wxID_ANY, report, wxDefaultPosition, wxDefaultSize,
                                      wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL | wxTE_RICH2);
    // The rich box starts in a font of its own.
    text->SetFont(GetFont());
    text->SetMinSize(ReportSize(text, AlignColumns(text)));

    wxButton* save = new wxButton(this, wxID_ANY, _("&Save..."));
    wxButton* close = new wxButton(this, wxID_ANY, _("&Close"));
    save->Bind(wxEVT_BUTTON, &CheckDialog::OnSave, this);
    // Escape presses Close, and Close ends the dialog as a cancel does.
    SetEscapeId(close->GetId());

    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(save);
    buttons->AddStretchSpacer();
    buttons->Add(close);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text, 1, wxEXPAND | wxALL, FromDIP(border));
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(border));
    SetSizerAndFit(sizer);
    CentreOnParent();
    close->SetDefault();
    // Where a screen reader starts reading, and the keys scroll.
    text->SetFocus();
}

int CheckDialog::AlignColumns(wxTextCtrl* text) const
{
    // No escapes: a backslash is a Windows path's.
    const wxArrayString lines = wxSplit(report, '\n', '\0');
    // The text box counts a line's end as one position, as the string does.
    std::vector<long> starts{0};
    for (const wxString& line : lines)
        starts.push_back(starts.back() + long(line.length()) + 1);
    // Tab stops are given in tenths of a millimetre.
    const double tenthsOfMillimetre = 254.0 / text->GetDPI().x;
    int widest = 0;
    std::size_t from = 0;
    for (std::size_t to = 0; to <= lines.size(); ++to)
    {
        if (to < lines.size() && !lines[to].empty())
            continue;
        const std::vector<int> stops = ColumnStops(text, lines, from, to);
        wxArrayInt tabs;
        for (int stop : stops)
            tabs.Add(int(stop * tenthsOfMillimetre + 0.5));
        if (!tabs.empty())
        {
            wxTextAttr columns;
            columns.SetTabs(tabs);
            text->SetStyle(starts[from], starts[to] - 1, columns);
        }
        for (std::size_t i = from; i < to; ++i)
        {
            const wxArrayString fields = wxSplit(lines[i], '\t', '\0');
            const std::size_t last = fields.size() - 1;
            const int lastAt = last == 0 ? 0 : stops[last - 1];
            widest = std::max(widest, lastAt + text->GetTextExtent(fields[last]).x);
        }
        from = to + 1;
    }
    return widest;
}

std::vector<int> CheckDialog::ColumnStops(wxTextCtrl* text, const wxArrayString& lines, std::size_t from,
                                          std::size_t to)
{
    std::vector<int> widths;
    for (std::size_t i = from; i < to; ++i)
    {
        const wxArrayString fields = wxSplit(lines[i], '\t', '\0');
        // A line's last field ends no column.
        for (std::size_t column = 0; column + 1 < fields.size(); ++column)
        {
            if (widths.size() <= column)
                widths.push_back(0);
            widths[column] = std::max(widths[column], text->GetTextExtent(fields[column]).x);
        }
    }
    std::vector<int> stops;
    const int gap = 2 * text->GetCharWidth();
    for (int width : widths)
        stops.push_back((stops.empty() ? 0 : stops.back()) + width + gap);
    return stops;
}

wxSize CheckDialog::ReportSize(wxTextCtrl* text, int widestLine) const
{
    // Room for the scroll bars and the box's frame.
    wxSize needed(widestLine, int(report.Freq('\n') + 1) * text->GetCharHeight());
    needed += FromDIP(wxSize(40, 40));

    const int display = GetParent() ? wxDisplay::GetFromWindow(GetParent()) : wxNOT_FOUND;
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    needed.x = std::min(needed.x, screen.width * 3 / 4);
    needed.y = std::min(needed.y, screen.height / 2);
    needed.IncTo(FromDIP(wxSize(480, 240)));
    return needed;
}

void CheckDialog::OnSave(wxCommandEvent&)
{
    wxFileDialog chooser(this, _("Save the check of the import"), wxStandardPaths::Get().GetDocumentsDir(),
                         defaultFileName, _("Text files (*.txt)|*.txt"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (chooser.ShowModal() != wxID_OK)
        return;
    const wxString path = chooser.GetPath();
    SystemError why;
    if (!WriteReport(path, why))
        wxMessageBox(why.Explain(wxString::Format(_("The check cannot be saved in the file '%s'."), path)),
                     _("Check of the import"), wxOK | wxICON_ERROR, this);
}

bool CheckDialog::WriteReport(const wxString& path, SystemError& why) const
{
    // Text mode: the runtime ends the lines as the system's text files end
    // them, as it does for the log and the list of rejections.
    std::FILE* file = wxFopen(path, "w");
    if (file == nullptr)
    {
        why = SystemError::OfLastCall();
        return false;
    }
    const std::string bytes = PlatformFiles::TextBytes(report);
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (!written)
        why = SystemError::OfLastCall();
    // The last bytes reach the file at the close, and a full disk shows there.
    if (std::fclose(file) != 0 && written)
    {
        why = SystemError::OfLastCall();
        written = false;
    }
    return written;
}
