#ifndef PELGATH_SYSTEMHELPVIEWER_H
#define PELGATH_SYSTEMHELPVIEWER_H

class HelpViewer;

// A new viewer of the system the program runs on, the one the build holds:
// HtmlHelpViewer on Windows (SystemHelpViewerWindows.cpp), ChmHelpViewer
// under GTK (SystemHelpViewerGtk.cpp).
HelpViewer* NewSystemHelpViewer();

#endif
