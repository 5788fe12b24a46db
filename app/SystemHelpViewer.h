#ifndef PELGATH_SYSTEMHELPVIEWER_H
#define PELGATH_SYSTEMHELPVIEWER_H

#include "app/HelpViewer.h"

#include <memory>

// A new viewer of the system the program runs on, the one the build holds:
// HtmlHelpViewer on Windows (SystemHelpViewerWindows.cpp), ChmHelpViewer
// under GTK (SystemHelpViewerGtk.cpp).
std::unique_ptr<HelpViewer> NewSystemHelpViewer();

#endif
