/*
 * Shows help topics in a wxHtmlWindow inside a separate frame that is created on first use and
 * again after it was closed. ShowTopic and OnLinkClicked both normalise the topic and pass it to
 * ShowLocation, which checks the file and topic before loading the page through ChmFSHandler, or
 * puts a message in the window. The file and topic last asked for are kept, because relative links
 * are resolved against them.
 */
#include "app/ChmHelpViewer.h"

#include "app/ChmFSHandler.h"
#include "app/ChmFile.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace
{
void InstallHandler()
{
    // Handlers are registered for the whole process, so a second viewer must not add another; the
    // file system owns the one added.
    static bool installed = false;
    if (!installed)
    {
        wxFileSystem::AddHandler(new ChmFSHandler);
        installed = true;
    }
}

// Failure messages carry file and topic names, whose "&" or "<" would otherwise be read as markup.
wxString EscapeHtml(const wxString& text)
{
    wxString escaped;
    for (wxUniChar c : text)
    {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '"')
            escaped += "&quot;";
        else
            escaped += c;
    }
    return escaped;
}

// The folder part of a topic path, with its final "/", or empty.
wxString TopicFolder(const wxString& topic)
{
    size_t slash = topic.rfind('/');
    return slash == wxString::npos ? wxString() : topic.substr(0, slash + 1);
}

// Resolves "." and ".." in a topic path inside the help file.
wxString NormaliseTopic(const wxString& topic)
{
    wxArrayString parts;
    // The '\0' turns off wxSplit's escape character, so a backslash in a name stays as it is.
    for (const wxString& part : wxSplit(topic, '/', '\0'))
    {
        if (part.empty() || part == ".")
            continue;
        if (part == "..")
        {
            // A ".." at the root is dropped: "../a.html" gives "a.html".
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    return wxJoin(parts, '/', '\0');
}
} // namespace

ChmHelpViewer::ChmHelpViewer(wxWindow* ownerWindow)
    : owner(ownerWindow)
{
    InstallHandler();
}

ChmHelpViewer::~ChmHelpViewer()
{
    // The weak reference is null once the frame has been destroyed elsewhere, so it is not
    // destroyed twice.
    if (frame)
        frame->Destroy();
}

wxFrame* ChmHelpViewer::GetFrame() const
{
    return frame.get();
}

wxHtmlWindow* ChmHelpViewer::GetHtmlWindow() const
{
    // html is a plain pointer to a child of the frame and dangles once the frame is gone; test
    // frame before using it.
    return frame ? html : nullptr;
}

void ChmHelpViewer::ShowTopic(const wxString& helpFile, const wxString& topic)
{
    if (!frame)
        CreateFrame();
    ShowLocation(helpFile, NormaliseTopic(topic), wxString());
    frame->Show();
    frame->Raise();
}

void ChmHelpViewer::CreateFrame()
{
    wxWindow* parent = owner != nullptr ? owner : wxTheApp->GetTopWindow();
    // A help window that is not modal, with the owner as parent so that it
    // goes when the program's windows go.
    wxFrame* helpFrame = new wxFrame(parent, wxID_ANY, _("Pelgath Help"), wxDefaultPosition, wxSize(640, 520));
    html = new wxHtmlWindow(helpFrame, wxID_ANY);
    html->SetRelatedFrame(helpFrame, "%s");
    html->Bind(wxEVT_HTML_LINK_CLICKED, &ChmHelpViewer::OnLinkClicked, this);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(html, 1, wxEXPAND);
    helpFrame->SetSizer(sizer);
    ReleaseFromModalGrab(helpFrame);
    frame = helpFrame;
}

void ChmHelpViewer::ShowLocation(const wxString& helpFile, const wxString& topic, const wxString& anchor)
{
    currentFile = helpFile;
    currentTopic = topic;
    ChmFile chm;
    if (!wxFileName::FileExists(helpFile) || chm.Open(helpFile) != 0)
    {
        ShowFailure(wxString::Format(_("The help file %s cannot be opened."), helpFile));
        return;
    }
    if (!chm.HasTopic(topic))
    {
        ShowFailure(wxString::Format(_("The topic %s cannot be found in the help file %s."), topic, helpFile));
        return;
    }
    wxString location = ChmFSHandler::MakeLocation(helpFile, topic);
    // The anchor follows the topic, as in "#chm:a.html#part".
    if (!anchor.empty())
        location += "#" + anchor;
    html->LoadPage(location);
}

void ChmHelpViewer::ShowFailure(const wxString& message)
{
    html->SetPage("<html><head><title>" + EscapeHtml(_("Pelgath Help")) + "</title></head><body><p>"
                  + EscapeHtml(message) + "</p></body></html>");
}

void ChmHelpViewer::OnLinkClicked(wxHtmlLinkEvent& event)
{
    wxString href = event.GetLinkInfo().GetHref();
    // A link within the page: Skip leaves the scrolling to the HTML window, and the current topic
    // stays.
    if (href.StartsWith("#"))
    {
        event.Skip();
        return;
    }
    size_t colon = href.find(':');
    // A scheme needs at least two characters before a colon that precedes any "/". With no slash,
    // find gives npos, which is larger than colon, so "mailto:x" counts; "a/b:c.html" does not, as
    // its slash is at 1 and its colon at 3.
    if (colon != wxString::npos && colon > 1 && href.find('/') > colon)
    {
        // A web address or mail link: not part of the help file.
        wxLaunchDefaultBrowser(href);
        return;
    }
    // The anchor is cut off first, so that a "/" or ".." in it is not taken for part of the path.
    wxString anchor;
    size_t hash = href.find('#');
    if (hash != wxString::npos)
    {
        anchor = href.substr(hash + 1);
        href.erase(hash);
    }
    // From "guide/a.html", the link "../img/b.html" becomes "guide/../img/b.html" and then
    // "img/b.html".
    wxString topic = href.StartsWith("/") ? href : TopicFolder(currentTopic) + href;
    ShowLocation(currentFile, NormaliseTopic(topic), anchor);
}
