#ifndef PELGATH_SUMMARYTEXT_H
#define PELGATH_SUMMARYTEXT_H

#include <wx/stattext.h>

// The import page's summary of the options.  Its label is the whole summary,
// which a screen reader reads, while a line wider than the page (a long
// folder) is shown shortened in its middle instead of running past the
// page's edge.
class SummaryText : public wxStaticText
{
public:
    // `layout` is the summary with its fields empty: all of its lines show,
    // and its widest line is as narrow as the page may be.
    SummaryText(wxWindow* parent, const wxString& layout);

private:
    // Where the toolkit shows the shortened lines as the control's own text,
    // as Windows does, a screen reader would read them; there the control
    // tells it the whole label.  Each toolkit's body is in a file of its own
    // (SummaryTextWindows.cpp, SummaryTextGtk.cpp).
    void KeepWholeTextForScreenReaders();
};

#endif
