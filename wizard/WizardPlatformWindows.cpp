#include "wizard/WizardPlatform.h"

#include <wx/msw/wrapwin.h>
#include <wx/toplevel.h>

// Windows gives an owned window no taskbar button of its own, and the
// wizard's owner, the hidden main frame, has none either.  The taskbar looks
// at the style when the window first shows.
void WizardPlatform::GiveTaskbarButton(wxTopLevelWindow& wizard)
{
    const HWND window = static_cast<HWND>(wizard.GetHWND());
    SetWindowLongPtrW(window, GWL_EXSTYLE, GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_APPWINDOW);
}

// The framework labels these buttons itself, in the program's catalogues.
void WizardPlatform::TranslateStockButtons(wxWindow&)
{
}
