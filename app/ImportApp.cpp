#include "app/ImportApp.h"

#include "app/HostConfig.h"
#include "app/Startup.h"

#ifdef __WINDOWS__
#include "app/HtmlHelpViewer.h"
using PlatformHelpViewer = HtmlHelpViewer;
#else
#include "app/ChmHelpViewer.h"
using PlatformHelpViewer = ChmHelpViewer;
#endif

bool ImportApp::OnInit()
{
    hostConfig = new HostConfig("Pelora");
    // Lives as long as the store that points to it: to process end.
    hostConfig->SetHelpViewer(new PlatformHelpViewer());
    Startup(*hostConfig).Run(Startup::ExecutableFolder());
    return false;
}
