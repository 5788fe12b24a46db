#include "app/SystemHelpViewer.h"

#include "app/ChmHelpViewer.h"

HelpViewer* NewSystemHelpViewer()
{
    return new ChmHelpViewer();
}
