#include "app/ImportApp.h"

#include "app/HelpViewer.h"
#include "app/HostConfig.h"
#include "app/Startup.h"
#include "res/Version.h"

#include <cstdio>

bool ImportApp::OnInit()
{
    // Asked by scripts and installers, which need no window for it.
    if (argc == 2 && argv[1] == "--version")
    {
        std::printf("Pelgath %s\n", PELGATH_VERSION);
        return true;
    }

    hostConfig = new HostConfig("Pelora");
    // Lives as long as the store that points to it: to process end.
    hostConfig->SetHelpViewer(HelpViewer::NewSystemViewer());
    exitStatus = Startup(*hostConfig).Run(Startup::ExecutableFolder()) ? 0 : 1;
    return true;
}

int ImportApp::OnRun()
{
    return exitStatus;
}
