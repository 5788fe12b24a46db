#include "wizard/SummaryText.h"

#include <wx/access.h>

namespace
{
// The name that a screen reader reads for a label whose window text is the
// shortened one: its whole label.  Everything else is the system's own.
class WholeLabelAccessible : public wxAccessible
{
public:
    explicit WholeLabelAccessible(wxStaticText* label)
        : wxAccessible(label),
          label(label)
    {
    }

    wxAccStatus GetName(int childId, wxString* name) override
    {
        if (childId != wxACC_SELF)
            return wxACC_NOT_IMPLEMENTED;
        *name = label->GetLabelText();
        return wxACC_OK;
    }

private:
    wxStaticText* label;
};
} // namespace

// The framework shortens the lines itself and makes them the control's window
// text, which is what the system's accessibility would hand a screen reader.
void SummaryText::KeepWholeTextForScreenReaders()
{
    SetAccessible(new WholeLabelAccessible(this));
}
