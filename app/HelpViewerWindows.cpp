/*
 * Hands the caller a new HtmlHelpViewer, which uses Windows' HTML Help.
 */
#include "app/HelpViewer.h"

#include "app/HtmlHelpViewer.h"

HelpViewer* HelpViewer::NewSystemViewer()
{
    return new HtmlHelpViewer();
}
