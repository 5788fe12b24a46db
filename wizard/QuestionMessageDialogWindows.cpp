#include "wizard/QuestionMessageDialog.h"

#include <wx/modalhook.h>
#include <wx/msw/wrapwin.h>
#include <wx/utils.h>

int QuestionMessageDialog::ShowModal()
{
    WX_HOOK_MODAL_DIALOG();

    // As modal as the framework's own message boxes: the other windows are
    // disabled, the owner by the system.
    wxWindow* const owner = GetParentForModalDialog();
    wxWindowDisabler disableOthers(this, owner);
    const HWND ownerWindow = owner ? static_cast<HWND>(owner->GetHWND()) : nullptr;
    const UINT style = MB_OK | MB_ICONQUESTION | (ownerWindow ? MB_APPLMODAL : MB_TASKMODAL);
    ::MessageBoxW(ownerWindow, GetMessage().wc_str(), GetCaption().wc_str(), style);
    return wxID_OK;
}
