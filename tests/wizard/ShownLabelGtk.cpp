/*
 * Returns no value for either question, so callers skip those comparisons.
 */
#include "ShownLabel.h"

std::optional<wxString> ShownLabel::Text(wxStaticText&)
{
    return std::nullopt;
}

std::optional<wxString> ShownLabel::ScreenReaderName(wxStaticText&)
{
    return std::nullopt;
}
