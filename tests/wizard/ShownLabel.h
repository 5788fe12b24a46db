#ifndef PELGATH_TESTS_SHOWNLABEL_H
#define PELGATH_TESTS_SHOWNLABEL_H

#include <wx/string.h>

#include <optional>

class wxStaticText;

// What the system makes of a label, where a test can ask it: the lines it
// shows and the name it gives a screen reader.  Windows answers both through
// the label's window (ShownLabelWindows.cpp); GTK draws a label from its
// whole text and answers neither to the framework (ShownLabelGtk.cpp).
namespace ShownLabel
{
// The text the label shows, as the system holds it; none where it cannot tell.
std::optional<wxString> Text(wxStaticText& label);
// The name that the system's accessibility gives a screen reader; none where
// it cannot tell.
std::optional<wxString> ScreenReaderName(wxStaticText& label);
} // namespace ShownLabel

#endif
