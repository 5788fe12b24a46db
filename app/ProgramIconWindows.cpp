/*
 * Loads the icon images from the executable's own Windows resource "pelgath".
 */
#include "app/ProgramIcon.h"

wxIconBundle ProgramIcon::Images()
{
    return wxIconBundle("pelgath", nullptr);
}
