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
#include <wx/tokenzr.h>
#include <wx/wxcrt.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{
// Around the text and between the buttons, as on the wizard's pages.
constexpr int border = 7;
} // namespace

const char* const CheckDialog::defaultFileName = "Pelgath-check.txt";

CheckDialog::CheckDialog(wxWindow* parent, const wxString& report)
    : wxDialog(parent, wxID_ANY, _("Check of the import"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      report(report)
{
    // Read-only but not disabled: the user selects and copies, and a screen
    // reader reads it line by line.  Unwrapped, so that the tab-separated
    // columns stay on their lines.
    wxTextCtrl* text = new wxTextCtrl(this, wxID_ANY, report, wxDefaultPosition, wxDefaultSize,
                                      wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL);
    // A fixed pitch lines the columns up at the tab stops.
    text->SetFont(wxFontInfo(GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE));
    text->SetMinSize(ReportSize(text));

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
    close->SetFocus();
}

wxSize CheckDialog::ReportSize(wxTextCtrl* text) const
{
    wxSize needed;
    int lines = 0;
    wxStringTokenizer tokens(report, "\n", wxTOKEN_RET_EMPTY);
    while (tokens.HasMoreTokens())
    {
        // Tabs taken as the eight characters that a stop may be.
        wxString line = tokens.GetNextToken();
        line.Replace("\t", "        ");
        needed.x = std::max(needed.x, text->GetTextExtent(line).x);
        ++lines;
    }
    needed.y = lines * text->GetCharHeight();
    // Room for the scroll bars and the box's frame.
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
