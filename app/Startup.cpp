#include "app/Startup.h"

#include "app/HelpDisplay.h"
#include "app/MainFrame.h"
#include "app/ProgramTranslations.h"
#include "host/HostConfig.h"
#include "store/FileState.h"

#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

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

namespace
{

std::vector<std::string> ReleaseParts(const std::string& release)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t dot; (dot = release.find('.', start)) != std::string::npos; start = dot + 1)
        parts.push_back(release.substr(start, dot - start));
    parts.push_back(release.substr(start));
    return parts;
}

bool IsNumber(const std::string& part)
{
    return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
}

// Numbers by their value, of any length; any other part by its bytes.
bool PartOlder(std::string part, std::string other)
{
    if (IsNumber(part) && IsNumber(other))
    {
        part.erase(0, part.find_first_not_of('0'));
        other.erase(0, other.find_first_not_of('0'));
        if (part.size() != other.size())
            return part.size() < other.size();
    }
    return part < other;
}

} // namespace

bool Startup::ReleaseAccepted(const wxString& release)
{
    // Part by part from the left, so that 1.1.10 is newer than 1.1.5 and
    // 1.1.5a too; a release that goes on where the other ends is the newer.
    const std::vector<std::string> parts = ReleaseParts(std::string(release.utf8_str()));
    const std::vector<std::string> oldest = ReleaseParts(oldestRelease);
    return !release.empty()
           && !std::lexicographical_compare(parts.begin(), parts.end(), oldest.begin(), oldest.end(), PartOlder);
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
    // A catalogue that the system cannot look at may well be there: the run
    // reports it as unreadable, with the system's reason.
    const FileState::Kind catalogue = FileState::OfPath(config.GetPath("stars.db", Program)).kind();
    if (catalogue != FileState::Kind::file && catalogue != FileState::Kind::unknown)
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
