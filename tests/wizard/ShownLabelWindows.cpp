/*
 * Reads a label's text and accessible name through its window handle.
 */
#include "ShownLabel.h"

#include <wx/stattext.h>

#include <windows.h>
#include <oleacc.h>

std::optional<wxString> ShownLabel::Text(wxStaticText& label)
{
    // Holds 1023 characters and the terminator; longer text is cut.
    wchar_t text[1024] = L"";
    ::GetWindowTextW(static_cast<HWND>(label.GetHandle()), text, 1024);
    return wxString(text);
}

std::optional<wxString> ShownLabel::ScreenReaderName(wxStaticText& label)
{
    IAccessible* accessible = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(static_cast<HWND>(label.GetHandle()), static_cast<DWORD>(OBJID_CLIENT),
                                            IID_IAccessible, reinterpret_cast<void**>(&accessible))))
        return wxString("(no accessible object)");
    VARIANT self;
    ::VariantInit(&self);
    self.vt = VT_I4;
    // Asks for the object itself, not a child element.
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    // Stands when no name comes back, so a comparison fails visibly.
    wxString result = "(no name)";
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr)
    {
        // Copied first, because the caller must free the BSTR.
        result = wxString(name);
        ::SysFreeString(name);
    }
    accessible->Release();
    return result;
}
