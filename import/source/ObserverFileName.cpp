#include "import/source/ObserverFileName.h"

#include "store/PlatformFiles.h"

#include <wx/intl.h>

#include <initializer_list>

namespace
{

bool IsOneOf(const wxString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
    {
        if (name.IsSameAs(candidate, false))
            return true;
    }
    return false;
}

// COM and LPT take a digit, also the superscripts one, two and three.
bool IsNumberedPort(const wxString& name)
{
    if (name.length() != 4 || !IsOneOf(name.Left(3), {"COM", "LPT"}))
        return false;
    const wxUniChar last = name[3];
    return (last >= '0' && last <= '9') || last == wxUniChar(0xB9) || last == wxUniChar(0xB2)
           || last == wxUniChar(0xB3);
}

} // namespace

bool IsWindowsDeviceName(const wxString& code)
{
    // The system ignores the extension, and blanks before it.
    wxString base = code.BeforeFirst('.');
    base.Trim(true);
    return IsOneOf(base, {"CON", "PRN", "AUX", "NUL"}) || IsNumberedPort(base);
}

bool CanNameObservationFile(const wxString& code)
{
    // Refused on Linux too, which would name such files: a data folder is
    // shared with Windows or copied there, and its files must open there.
    static const wxString forbidden = "<>:\"/\\|?*";
    for (const wxUniChar character : code)
    {
        if (character.GetValue() < 0x20 || forbidden.find(character) != wxString::npos)
            return false;
    }
    return !(PlatformFiles::HasDeviceNames() && IsWindowsDeviceName(code));
}

wxString CannotNameFileMessage(const wxString& code)
{
    // A NUL would end the message where it stands.
    wxString shown = code;
    shown.Replace(wxString(wxUniChar(0), 1), "\\0");
    return wxString::Format(_("The observer code '%s' cannot name an observation file. "
                              "Its observations are not imported."),
                            shown);
}
