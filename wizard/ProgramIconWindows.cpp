/*
 * Loads the bundle from the icon resource named "pelgath" in the program itself.
 */
#include "wizard/ProgramIcon.h"

wxIconBundle ProgramIcon::Images()
{
    return wxIconBundle("pelgath", nullptr);
}
