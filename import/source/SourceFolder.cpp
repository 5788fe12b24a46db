#include "import/source/SourceFolder.h"

#include "store/PlatformFiles.h"

#include <wx/filefn.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{

// File names follow the file system's rule for case, not the one the wizard
// applies to observer codes: only the ASCII letters.
wxUniChar FoldCase(wxUniChar c)
{
    const wxUniChar::value_type v = c.GetValue();
    return v >= 'a' && v <= 'z' ? wxUniChar(v - 'a' + 'A') : c;
}

bool SameIgnoringCase(const wxString& a, const wxString& b)
{
    if (a.length() != b.length())
        return false;
    for (wxString::const_iterator i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
    {
        if (FoldCase(*i) != FoldCase(*j))
            return false;
    }
    return true;
}

// "?" one character, "*" any run; letters compared as the Windows file
// system compares them, without regard to case.
bool MatchesPattern(const wxString& name, const wxString& pattern)
{
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = wxString::npos;
    std::size_t resumeAt = 0;
    while (n < name.length())
    {
        if (p < pattern.length() && pattern[p] == '*')
        {
            starAt = p++;
            resumeAt = n;
        }
        else if (p < pattern.length() && (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n])))
        {
            ++p;
            ++n;
        }
        else if (starAt != wxString::npos)
        {
            p = starAt + 1;
            n = ++resumeAt;
        }
        else
        {
            return false;
        }
    }
    while (p < pattern.length() && pattern[p] == '*')
        ++p;
    return p == pattern.length();
}

struct Entry
{
    wxString name;
    std::string sortKey;
    std::string bytes;
};

// NTFS keeps a folder's names sorted by their upper-cased form, so a Windows
// listing comes in that order whatever the order of creation.  Names that
// differ only in case (possible on Linux only) keep a fixed order among
// themselves through their own bytes.
bool InWindowsOrder(const Entry& a, const Entry& b)
{
    if (a.sortKey != b.sortKey)
        return a.sortKey < b.sortKey;
    return a.bytes < b.bytes;
}

std::string UpperBytes(const std::string& bytes)
{
    std::string upper = bytes;
    for (char& c : upper)
    {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// The files directly in the folder whose names match the pattern, in Windows
// listing order.
std::vector<Entry> ListEntries(const wxString& folder, bool withHidden, const wxString& pattern)
{
    std::vector<Entry> entries;
    const auto matches = [&pattern](const wxString& name) { return MatchesPattern(name, pattern); };
    for (PlatformFiles::FolderEntry& file : PlatformFiles::ListFiles(folder, withHidden, matches))
    {
        std::string sortKey = UpperBytes(file.bytes);
        entries.push_back({std::move(file.name), std::move(sortKey), std::move(file.bytes)});
    }
    std::sort(entries.begin(), entries.end(), InWindowsOrder);
    return entries;
}

} // namespace

SourceFolder::SourceFolder(const wxString& folder)
    : folder(folder)
{
}

wxString SourceFolder::Join(const wxString& name) const
{
    return folder + "/" + name;
}

wxString SourceFolder::FindFile(const wxString& name) const
{
    const wxString exact = Join(name);
    if (wxFileExists(exact))
        return exact;
    for (const Entry& entry : ListEntries(folder, true, "*"))
    {
        if (SameIgnoringCase(entry.name, name))
            return Join(entry.name);
    }
    return exact;
}

wxArrayString SourceFolder::ListFiles(const wxString& pattern, bool withHidden) const
{
    wxArrayString paths;
    for (const Entry& entry : ListEntries(folder, withHidden, pattern))
        paths.Add(Join(entry.name));
    return paths;
}

bool SourceFolder::HasFileMatching(const wxString& pattern) const
{
    return !ListEntries(folder, true, pattern).empty();
}
