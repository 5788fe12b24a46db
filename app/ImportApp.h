#ifndef PELGATH_IMPORTAPP_H
#define PELGATH_IMPORTAPP_H

#include <wx/app.h>

// Everything happens inside OnInit: the wizard's modal loop is the program's
// only message loop, and OnInit always reports failure so that the framework
// ends the process when the wizard has closed.
class ImportApp : public wxApp
{
public:
    bool OnInit() override;
};

#endif
