#include "wizard/SummaryText.h"

#include <wx/dcclient.h>

SummaryText::SummaryText(wxWindow* parent, const wxString& layout)
    : wxStaticText(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                   wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE, "message")
{
    // Filled in only when the page is entered, after the wizard has sized the
    // page; the label keeps the size the page gives it.
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    wxSize size;
    dc.GetMultiLineTextExtent(layout, &size.x, &size.y);
    SetMinSize(size);
    KeepWholeTextForScreenReaders();
}
