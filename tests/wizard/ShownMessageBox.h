#ifndef PELGATH_TESTS_SHOWNMESSAGEBOX_H
#define PELGATH_TESTS_SHOWNMESSAGEBOX_H

#include <wx/modalhook.h>
#include <wx/string.h>

#include <cstdint>

// Lets the next message box of the test really show, with Windows' own
// window, and looks at it while it shows -- from a timer of the thread, which
// the box's message loop serves -- then closes it with OK.  Any later dialog
// is left to the test main, which refuses it.
class ShownMessageBox : public wxModalDialogHook
{
public:
    // Whether the platform shows a box of the system's own; only Windows
    // does, and elsewhere the object looks at nothing.
    static bool Available();

    ShownMessageBox();
    ~ShownMessageBox() override;
    ShownMessageBox(const ShownMessageBox&) = delete;
    ShownMessageBox& operator=(const ShownMessageBox&) = delete;

    bool Seen() const { return seen; }
    wxString Title() const { return title; }
    // The texts of the box, those of separate fields joined by a blank line.
    wxString Text() const { return text; }
    // The system icon it shows as wxICON_ERROR, wxICON_QUESTION and so on;
    // wxICON_NONE without one, -1 for an icon of another kind.
    long Icon() const { return icon; }
    // The window that the box belongs to.
    void* Owner() const { return owner; }

    // Looks for the box now; the thread's timer calls it until it is seen.
    void Inspect();

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    bool seen = false;
    wxString title;
    wxString text;
    long icon = wxICON_NONE;
    void* owner = nullptr;
    std::uintptr_t timer = 0;
};

#endif
