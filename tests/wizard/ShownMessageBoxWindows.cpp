/*
 * Watches for the system's message box from a thread timer while the test is blocked inside the
 * modal call. Each tick runs Inspect, which searches the thread's windows, copies title, texts,
 * icon and owner from the first match, and then posts OK to it. The test reads the copies after
 * the box has gone.
 */
#include "ShownMessageBox.h"

#include <wx/msw/wrapwin.h>

namespace
{

// A timer procedure receives no pointer of the caller's, so the object is reached through this
// variable; it serves one object at a time.
ShownMessageBox* watching = nullptr;

bool IsClass(HWND window, const wxString& name)
{
    wchar_t className[64] = L"";
    GetClassNameW(window, className, 64);
    return name.CmpNoCase(className) == 0;
}

wxString TextOf(HWND window)
{
    // Texts are cut at 1023 characters, which leaves room for the closing zero.
    wchar_t text[1024] = L"";
    GetWindowTextW(window, text, 1024);
    return text;
}

long SystemIcon(HICON shown)
{
    struct Known
    {
        LPCWSTR id;
        long icon;
    };
    const Known known[] = {{IDI_ERROR, wxICON_ERROR},
                           {IDI_QUESTION, wxICON_QUESTION},
                           {IDI_WARNING, wxICON_WARNING},
                           {IDI_INFORMATION, wxICON_INFORMATION}};
    for (const Known& k : known)
    {
        // Loading a system icon yields a shared handle, so comparing handles is enough and nothing
        // has to be freed.
        if (shown == LoadIconW(nullptr, k.id))
            return k.icon;
    }
    return -1;
}

struct Found
{
    HWND box = nullptr;
    wxString text;
    long icon = wxICON_NONE;
};

// The framework's own dialogs have the same class; only the box takes input
// while it shows.
BOOL CALLBACK FindBox(HWND window, LPARAM found)
{
    if (!IsWindowVisible(window) || !IsWindowEnabled(window) || !IsClass(window, "#32770"))
        return TRUE;
    reinterpret_cast<Found*>(found)->box = window;
    // FALSE ends the enumeration at the first match, TRUE goes on to the next window.
    return FALSE;
}

BOOL CALLBACK NoteField(HWND field, LPARAM found)
{
    Found& box = *reinterpret_cast<Found*>(found);
    if (!IsWindowVisible(field) || !IsClass(field, "Static"))
        return TRUE;
    // An icon field is a "Static" window like the text fields; only its style tells them apart.
    if ((GetWindowLongW(field, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
    {
        box.icon = SystemIcon(reinterpret_cast<HICON>(SendMessageW(field, STM_GETICON, 0, 0)));
        return TRUE;
    }
    const wxString text = TextOf(field);
    if (!text.empty())
        box.text += (box.text.empty() ? "" : "\n\n") + text;
    return TRUE;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (watching)
        watching->Inspect();
}

} // namespace

bool ShownMessageBox::Available()
{
    return true;
}

ShownMessageBox::ShownMessageBox()
{
    watching = this;
    // Without a window the timer belongs to the thread, and the box's own message loop dispatches
    // it every 50 ms.
    timer = SetTimer(nullptr, 0, 50, OnTimer);
    Register();
}

ShownMessageBox::~ShownMessageBox()
{
    Unregister();
    if (timer != 0)
        KillTimer(nullptr, timer);
    watching = nullptr;
}

void ShownMessageBox::Inspect()
{
    Found found;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&found));
    // A tick may come before the box is up; the timer then simply runs on.
    if (seen || !found.box)
        return;
    EnumChildWindows(found.box, NoteField, reinterpret_cast<LPARAM>(&found));
    seen = true;
    title = TextOf(found.box);
    text = found.text;
    icon = found.icon;
    owner = GetWindow(found.box, GW_OWNER);
    // The timer has done its work; zero tells the destructor that there is none left to stop.
    KillTimer(nullptr, timer);
    timer = 0;
    // Posted rather than sent, so this function returns before the box handles the OK and closes.
    PostMessageW(found.box, WM_COMMAND, IDOK, 0);
}
