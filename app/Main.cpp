/*
 * Defines the program's entry point, which has wxWidgets create and run ImportApp.
 */
#include "app/ImportApp.h"

wxIMPLEMENT_APP(ImportApp);
