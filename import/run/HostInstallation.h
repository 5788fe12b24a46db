#ifndef PELGATH_HOSTINSTALLATION_H
#define PELGATH_HOSTINSTALLATION_H

class HostConfig;
class ObservationFile;
class StarCatalogue;

// What an import reads and writes of the host's installation: its
// configuration, its star catalogue and the observation file that the run
// fills observer after observer.  The program's start-up owns the one of
// each and hands them down.
struct HostInstallation
{
    HostConfig& config;
    StarCatalogue& catalogue;
    ObservationFile& observations;
};

#endif
