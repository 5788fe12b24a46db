#ifndef PELGATH_IMPORTAPP_H
#define PELGATH_IMPORTAPP_H

#include <wx/app.h>

#include <memory>

class HelpDisplay;
class HelpViewer;
class HostConfig;
class ObservationFile;
class StarCatalogue;

// Everything happens inside OnInit: the wizard's modal loop is the program's
// only message loop.  OnRun enters no loop of its own; it hands the framework
// the exit status, 0 when the wizard has closed (finished or cancelled) and
// 1 when a start-up check refused to run it.  (A start-up hook that returns
// false would end every run with the framework's status 255.)
class ImportApp : public wxApp
{
public:
    ImportApp();
    ~ImportApp() override;

    bool OnInit() override;
    int OnRun() override;

private:
    int exitStatus = 0;
    // The one of each for the whole run of the program.  The tables go
    // first, saving themselves if they were changed, while the
    // configuration that names their files is still there.
    std::unique_ptr<HostConfig> hostConfig;
    std::unique_ptr<StarCatalogue> starCatalogue;
    std::unique_ptr<ObservationFile> observationFile;
    std::unique_ptr<HelpViewer> helpViewer;
    std::unique_ptr<HelpDisplay> help;
};

#endif
