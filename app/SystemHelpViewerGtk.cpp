/*
 * Supplies the GTK build's help viewer, owned by the caller.
 */
#include "app/SystemHelpViewer.h"

#include "app/ChmHelpViewer.h"

std::unique_ptr<HelpViewer> NewSystemHelpViewer()
{
    return std::make_unique<ChmHelpViewer>();
}
