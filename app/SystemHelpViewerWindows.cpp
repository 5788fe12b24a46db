#include "app/SystemHelpViewer.h"

#include "app/HtmlHelpViewer.h"

HelpViewer* NewSystemHelpViewer()
{
    return new HtmlHelpViewer();
}
