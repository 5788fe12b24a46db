/*
 * Fixes the box's buttons and icon, leaving callers only parent and texts.
 */
#include "wizard/QuestionMessageDialog.h"

QuestionMessageDialog::QuestionMessageDialog(wxWindow* parent, const wxString& message, const wxString& caption)
    : wxMessageDialog(parent, message, caption, wxOK | wxICON_QUESTION | wxCENTRE)
{
}
