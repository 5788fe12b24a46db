#include "app/Startup.h"

#include "app/HelpDisplay.h"
#include "app/MainFrame.h"
#include "app/ProgramTranslations.h"
#include "host/HostConfig.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>

#include <cstdio>
#include <string>

wxLocale appLocale;

namespace
{

const char* const defaultLanguageFile = "English (default)";
const char* const oldestRelease = "1.1.5";

} // namespace

Startup::Startup(const HostInstallation& host, HelpDisplay& help)
    : host(host),
      config(host.config),
      help(help)
{
}

bool Startup::Run(const wxString& programFolder)
{
    config.SetPath(programFolder, Program);
    PutSystemLocaleInForce();
    LoadLanguageCatalogue();

    HelpDisplay::SetBuiltinText(102, _("pelgath_en.chm"));
    help.ReloadTexts();

    MainFrame* frame = new MainFrame();
    if (!CheckHost(frame))
        return false;
    frame->RunImportWizard(host, help);
    frame->Close();
    return true;
}

bool Startup::PutSystemLocaleInForce()
{
    // The framework lets a locale be set up once per process, even when that
    // failed.
    static bool tried = false;
    static bool inForce = false;
    if (tried)
        return inForce;
    tried = true;

    // A system language without an installed locale (minimal installations,
    // remote sessions) is nothing the user can mend from here: the program
    // goes on in the C library's locale without a box, and says so only where
    // an administrator looks.
    wxLogNull noBox;
    inForce = appLocale.Init(wxLANGUAGE_DEFAULT, wxLOCALE_LOAD_DEFAULT);
    if (!inForce)
        std::fputs("pelgath: the system's locale cannot be set; numbers are read with \".\" as the decimal separator\n",
                   stderr);
    return inForce;
}

bool Startup::ReleaseAccepted(const wxString& release)
{
    // Byte order, as the host compares: 1.1.10 is older than 1.1.5, 10.0 newer.
    return !release.empty() && std::string(release.utf8_str()) >= oldestRelease;
}

void Startup::LoadLanguageCatalogue()
{
    wxString languageFile = config.Read("LanguageFile", defaultLanguageFile);
    if (languageFile == defaultLanguageFile)
        return;
    languageFile.Replace(".lng", ".mo", false);
    const wxString name = languageFile.BeforeFirst('.');
    wxTranslations* translations = wxTranslations::Get();
    // A name that is empty names no catalogue file anyone can ship.
    if (!translations || name.empty())
        return;

    const wxString prefix = config.GetPath(wxString(), Program);
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(prefix);
    translations->SetLoader(new ProgramTranslations(prefix));
    // The host's language file alone names the language.  Left to choose, the
    // framework would match the catalogue against the system's languages and
    // load none when the system's language is not installed.
    translations->SetLanguage(name);
    translations->AddCatalog(name);
}

bool Startup::CheckHost(wxWindow* parent)
{
    if (!ReleaseAccepted(config.Read("ProgramRelease", wxString())))
    {
        ShowFailure(parent, _("Pelora program version is not acceptable.\n\nBefore importing You have to upgrade "
                              "Pelora (at least to version 1.1.5)."));
        return false;
    }
    if (config.Read("Directories/DataPath", wxString()).empty())
    {
        ShowFailure(parent, _("Pelora program is incorreclty configured.\n\nBefore importing You have to select the "
                              "database folder in Pelora."));
        return false;
    }
    if (!wxFileName::FileExists(config.GetPath("stars.db", Program)))
    {
        ShowFailure(parent, _("Variable star database (stars.db) cannot be found in program folder.\n\nPelgath is not "
                              "running in Pelora program folder, or installation of Pelora was failed."));
        return false;
    }
    return true;
}

void Startup::ShowFailure(wxWindow* parent, const wxString& message)
{
    wxMessageBox(message, _("Pelgath"), wxOK | wxICON_ERROR, parent);
}
