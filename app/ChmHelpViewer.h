#ifndef PELGATH_CHMHELPVIEWER_H
#define PELGATH_CHMHELPVIEWER_H

#include "app/HelpViewer.h"

#include <wx/string.h>
#include <wx/weakref.h>

class wxFrame;
class wxHtmlLinkEvent;
class wxHtmlWindow;
class wxWindow;

// Help on Linux, where the framework has no reader for compiled help files:
// the topic is read out of the help file and shown in a help window of the
// program.  The window is not modal, so it stays open beside the wizard,
// and it belongs to the program's top window, so it closes with it.
class ChmHelpViewer : public HelpViewer
{
public:
    // Without an owner the application's top window is used when the help
    // window is first opened.
    explicit ChmHelpViewer(wxWindow* owner = nullptr);
    ~ChmHelpViewer() override;

    void ShowTopic(const wxString& helpFile, const wxString& topic) override;

    // The help window, or null when it is not open.
    wxFrame* GetFrame() const;
    wxHtmlWindow* GetHtmlWindow() const;

private:
    void CreateFrame();
    void ShowLocation(const wxString& helpFile, const wxString& topic, const wxString& anchor);
    void ShowFailure(const wxString& message);
    void OnLinkClicked(wxHtmlLinkEvent& event);
    // Lets the help window take input while the wizard is modal; the
    // toolkit's own call, in ChmHelpViewerGtk.cpp.
    static void ReleaseFromModalGrab(wxFrame* helpFrame);

    wxWindow* owner;
    wxWeakRef<wxFrame> frame;
    wxHtmlWindow* html = nullptr;
    wxString currentFile;
    wxString currentTopic;
};

#endif
