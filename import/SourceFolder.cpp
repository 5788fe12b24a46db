#include "import/SourceFolder.h"

#include <wx/filefn.h>

#include <algorithm>
#include <string>
#include <vector>

#ifdef __WINDOWS__
#include <wx/dir.h>
#include <wx/log.h>
#else
#include <dirent.h>
#include <sys/stat.h>
#endif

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

// The regular files directly in the folder (a link to a file counts as the
// file) whose names match the pattern, in Windows listing order.  Names are
// matched before a file is looked at: a KSOLO folder holds every observer's
// files, and each observer's pass would otherwise stat them all.
std::vector<Entry> ListEntries(const wxString& folder, bool withHidden, const wxString& pattern)
{
    std::vector<Entry> entries;
#ifdef __WINDOWS__
    // A folder that cannot be listed holds nothing to import; the pages and
    // the run say so in their own words, not the framework in its.
    const wxLogNull quiet;
    wxDir dir;
    if (!wxDir::Exists(folder) || !dir.Open(folder))
        return entries;
    const int flags = wxDIR_FILES | (withHidden ? wxDIR_HIDDEN : 0);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, flags); more; more = dir.GetNext(&name))
    {
        // Sorted as the Linux build sorts its UTF-8 names, so that FAT,
        // network and NTFS folders all give the same order.
        if (!MatchesPattern(name, pattern))
            continue;
        const std::string raw(name.utf8_str());
        entries.push_back({name, UpperBytes(raw), raw});
    }
#else
    const wxScopedCharBuffer folderBytes = folder.fn_str();
    DIR* dir = opendir(folderBytes.data());
    if (dir == nullptr)
        return entries;
    std::string prefix(folderBytes.data(), folderBytes.length());
    prefix += '/';
    while (const dirent* entry = readdir(dir))
    {
        const std::string raw = entry->d_name;
        // Linux has no hidden attribute; a leading dot is its convention.
        if (raw.empty() || (raw[0] == '.' && !withHidden))
            continue;
        // A name must come back to the same bytes when the path is opened;
        // one that does not (not valid in the file-name encoding) would name
        // another file, so it is left out.
        const wxString name(raw.c_str(), wxConvFile);
        const wxScopedCharBuffer back = name.fn_str();
        if (std::string(back.data(), back.length()) != raw || !MatchesPattern(name, pattern))
            continue;
        struct stat info;
        if (stat((prefix + raw).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        entries.push_back({name, UpperBytes(raw), raw});
    }
    closedir(dir);
#endif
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
