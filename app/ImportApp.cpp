#include "app/ImportApp.h"

#include "app/ChmHelpViewer.h"
#include "app/HostConfig.h"
#include "app/Startup.h"

bool ImportApp::OnInit()
{
    hostConfig = new HostConfig("Pelora");
    // Lives as long as the store that points to it: to process end.
    hostConfig->SetHelpViewer(new ChmHelpViewer());
    Startup(*hostConfig).Run(Startup::ExecutableFolder());
    return false;
}
