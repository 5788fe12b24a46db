#ifndef PELGATH_PROGRAMTRANSLATIONS_H
#define PELGATH_PROGRAMTRANSLATIONS_H

#include <wx/string.h>
#include <wx/translation.h>

// Finds a message catalogue lying flat in the program folder, as the host
// program ships them (deutsch.mo beside the executable), whatever the system
// language is.  The framework alone looks only in per-language subfolders
// and, under an English system language, loads nothing at all.  Catalogues
// that are not in the program folder are looked up the framework's usual way.
class ProgramTranslations : public wxFileTranslationsLoader
{
public:
    // prefix: the program folder with its final separator.
    explicit ProgramTranslations(const wxString& prefix);

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override;

private:
    wxString prefix;
};

#endif
