/*
 * Supplies the Windows build's help viewer, owned by the caller.
 */
#include "app/SystemHelpViewer.h"

#include "app/HtmlHelpViewer.h"

std::unique_ptr<HelpViewer> NewSystemHelpViewer()
{
    return std::make_unique<HtmlHelpViewer>();
}
