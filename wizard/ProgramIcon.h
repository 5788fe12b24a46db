#ifndef PELGATH_PROGRAMICON_H
#define PELGATH_PROGRAMICON_H

#include <wx/iconbndl.h>

// The program's icon at every size it is drawn in, for the title bar and the
// taskbar of the program's windows.  On Windows these are the images of the
// executable's own icon resource, the one Explorer shows
// (ProgramIconWindows.cpp); under GTK the pictures made by the build
// (ProgramIconGtk.cpp).
class ProgramIcon
{
public:
    static wxIconBundle Images();
};

#endif
