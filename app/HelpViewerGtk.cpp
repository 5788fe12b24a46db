/*
 * Hands the caller a new ChmHelpViewer without an owner window.
 */
#include "app/HelpViewer.h"

#include "app/ChmHelpViewer.h"

HelpViewer* HelpViewer::NewSystemViewer()
{
    return new ChmHelpViewer();
}
