/*
 * Builds the objects of a run, lets Startup check the host and run the wizard, and keeps the
 * outcome for OnRun to return. With --version as the sole argument nothing is built and the status
 * stays 0.
 */
#include "app/ImportApp.h"

#include "app/HelpDisplay.h"
#include "app/Startup.h"
#include "app/SystemHelpViewer.h"
#include "catalogue/StarCatalogue.h"
#include "host/HostConfig.h"
#include "res/Version.h"
#include "store/ObservationFile.h"

#include <cstdio>

ImportApp::ImportApp() = default;

ImportApp::~ImportApp() = default;

bool ImportApp::OnInit()
{
    // Asked by scripts and installers, which need no window for it.
    if (argc == 2 && argv[1] == "--version")
    {
        std::printf("Pelgath %s\n", PELGATH_VERSION);
        return true;
    }

    // The configuration comes first because the objects below are given a reference to it.
    hostConfig = std::make_unique<HostConfig>("Pelora");
    starCatalogue = std::make_unique<StarCatalogue>(*hostConfig);
    observationFile = std::make_unique<ObservationFile>(*hostConfig);
    help = std::make_unique<HelpDisplay>(*hostConfig);
    helpViewer = NewSystemHelpViewer();
    // HelpDisplay keeps only a plain pointer; helpViewer retains ownership.
    help->SetHelpViewer(helpViewer.get());
    const HostInstallation host{*hostConfig, *starCatalogue, *observationFile};
    exitStatus = Startup(host, *help).Run(Startup::ExecutableFolder()) ? 0 : 1;
    return true;
}

int ImportApp::OnRun()
{
    return exitStatus;
}
