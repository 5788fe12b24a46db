/*
 * Tries prefix + domain + ".mo" first without regard to lang, and falls back to the framework's
 * search when that file is absent or fails to load.
 */
#include "app/ProgramTranslations.h"

#include <wx/filename.h>

ProgramTranslations::ProgramTranslations(const wxString& prefix)
    : prefix(prefix)
{
}

wxMsgCatalog* ProgramTranslations::LoadCatalog(const wxString& domain, const wxString& lang)
{
    const wxString flat = prefix + domain + ".mo";
    if (wxFileName::FileExists(flat))
    {
        if (wxMsgCatalog* catalog = wxMsgCatalog::CreateFromFile(flat, domain))
            return catalog;
    }
    return wxFileTranslationsLoader::LoadCatalog(domain, lang);
}
