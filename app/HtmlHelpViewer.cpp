#include "app/HtmlHelpViewer.h"

#include <wx/msw/helpchm.h>

namespace
{

// The framework loads the viewer's library on first use; its call is open
// only to the framework's own help controllers.
class HtmlHelpCall : private wxCHMHelpController
{
public:
    using wxCHMHelpController::CallHtmlHelp;
};

// HH_DISPLAY_TOPIC of the HTML Help API.
constexpr unsigned displayTopic = 0;

} // namespace

void HtmlHelpViewer::ShowTopic(const wxString& helpFile, const wxString& topic)
{
    // The viewer shows its own message for a missing file or topic.
    HtmlHelpCall::CallHtmlHelp(nullptr, Target(helpFile, topic).t_str(), displayTopic, WXWPARAM(0));
}

wxString HtmlHelpViewer::Target(const wxString& helpFile, const wxString& topic)
{
    return helpFile + "::/" + topic + ">default";
}
