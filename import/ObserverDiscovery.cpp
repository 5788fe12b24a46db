/*
 * Lists the observer codes found in a source folder, without importing anything. Depending on the
 * format they come from the first three characters of matching file names or from the records of a
 * VALT_ESZ table. Both ways feed one CodeList, which drops repeats and keeps the order of
 * discovery; an unknown format gives an empty list.
 */
#include "import/ObserverDiscovery.h"

#include "import/ByteText.h"
#include "import/SourceFolder.h"
#include "import/SourceFormat.h"
#include "import/TextModeReader.h"
#include "import/ValtEszObservation.h"

#include <set>
#include <string>

namespace
{

constexpr long dataOffset = 162;

class CodeList
{
public:
    void Add(const wxString& code)
    {
        // Codes that differ only in case count as one, and the first spelling stays: "ABC" and
        // then "abc" leaves "ABC".
        if (folded.insert(code.Lower().ToStdWstring()).second)
            codes.Add(code);
    }

    wxArrayString codes;

private:
    std::set<std::wstring> folded;
};

void AddFileCodes(const wxString& sourceFolder, const wxString& pattern, CodeList& list)
{
    const SourceFolder folder(sourceFolder);
    // Joining an empty name leaves the folder and its separator, so this is where the file name
    // starts: 6 for "/data", and "/data/ABC1.raw" yields "ABC".
    const std::size_t prefix = folder.Join(wxString()).length();
    for (const wxString& path : folder.ListFiles(pattern, false))
        list.Add(path.Mid(prefix, 3));
}

void AddTableCodes(const wxString& sourceFolder, CodeList& list)
{
    // The folder as the user gave it, with a "/" only where it has none.
    wxString folder = sourceFolder;
    if (folder.EndsWith("/"))
        folder.RemoveLast();
    TextModeReader reader;
    if (!reader.Open(SourceFolder(folder).FindFile("c_eszl.dbf")) || !reader.Seek(dataOffset))
        return;
    std::set<std::string> seen;
    char bytes[ValtEszObservation::size];
    // A record cut short at the end of the data fails the size test and is left out.
    while (reader.Read(bytes, sizeof bytes) == sizeof bytes)
    {
        const std::string code(ValtEszObservation{bytes}.code());
        if (seen.insert(code).second)
            list.Add(FromBytes(code));
    }
}

} // namespace

wxArrayString ObserverDiscovery::Discover(int formatIndex, const wxString& sourceFolder)
{
    CodeList list;
    switch (formatIndex)
    {
    case VALT_ESZ:
        AddTableCodes(sourceFolder, list);
        break;
    case PCObs:
        AddFileCodes(sourceFolder, "???Cumulative.txt", list);
        break;
    case KSOLO:
        AddFileCodes(sourceFolder, "*.raw", list);
        break;
    default:
        break;
    }
    return list.codes;
}
