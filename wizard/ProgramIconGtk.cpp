/*
 * Builds the icon bundle from four XPM pictures compiled into the program, so no image file is
 * loaded at run time.
 */
#include "wizard/ProgramIcon.h"

#include "res/ProgramIcon16.xpm"
#include "res/ProgramIcon256.xpm"
#include "res/ProgramIcon32.xpm"
#include "res/ProgramIcon48.xpm"

#include <wx/icon.h>

wxIconBundle ProgramIcon::Images()
{
    wxIconBundle images;
    for (const char* const* xpm : {programIcon16_xpm, programIcon32_xpm, programIcon48_xpm, programIcon256_xpm})
        images.AddIcon(wxIcon(xpm));
    return images;
}
