#include "app/ImportApp.h"

#include "app/HostConfig.h"
#include "app/Startup.h"

bool ImportApp::OnInit()
{
    hostConfig = new HostConfig("Pelora");
    Startup(*hostConfig).Run(Startup::ExecutableFolder());
    return false;
}
