/*
 * Gathers observer codes either from file names or from the rows of a shared observation table, as
 * the format's observerFiles entry decides. Both ways feed one CodeList, which drops repeats by
 * their folded form and keeps the order of first sight. A table that cannot be opened leaves the
 * list empty.
 */
#include "import/run/ObserverDiscovery.h"

#include "import/reader/ByteText.h"
#include "import/reader/ObserverCode.h"
#include "import/source/SourceFolder.h"
#include "import/run/SourceFormat.h"
#include "import/valtesz/TextModeReader.h"
#include "import/valtesz/ValtEszObservation.h"

#include <set>
#include <string>

namespace
{

class CodeList
{
public:
    void Add(const wxString& code)
    {
        // The insertion tells whether the folded form is new: after "Abc", "ABC" folds to the same
        // "abc" and is dropped.
        if (folded.insert(ObserverDiscovery::FoldedCode(code).ToStdWstring()).second)
            codes.Add(code);
    }

    wxArrayString codes;

private:
    std::set<std::wstring> folded;
};

void AddFileCodes(const wxString& sourceFolder, const wxString& pattern, CodeList& list)
{
    const SourceFolder folder(sourceFolder);
    // Joining an empty name gives the folder and its "/", so this is where each file name starts:
    // 6 for "/data".
    const std::size_t prefix = folder.Join(wxString()).length();
    for (const wxString& path : folder.ListFiles(pattern, false))
        list.Add(path.Mid(prefix, observerCodeWidth));
}

void AddTableCodes(const wxString& sourceFolder, const char* observationTable, CodeList& list)
{
    // The folder as the user gave it, with a "/" only where it has none.
    wxString folder = sourceFolder;
    if (folder.EndsWith("/"))
        folder.RemoveLast();
    TextModeReader reader;
    if (!reader.Open(SourceFolder(folder).FindFile(observationTable)) || !reader.Seek(valtEszDataOffset))
        return;
    // Exact bytes are checked first, so a code repeated over many rows is converted and folded
    // only once.
    std::set<std::string> seen;
    char bytes[ValtEszObservation::size];
    // A partial record at the end stops the loop unused.
    while (reader.Read(bytes, sizeof bytes) == sizeof bytes)
    {
        const std::string code(ValtEszObservation{bytes}.code());
        if (seen.insert(code).second)
            list.Add(FromBytes(code));
    }
}

} // namespace

wxString ObserverDiscovery::FoldedCode(const wxString& code)
{
    return code.Lower();
}

wxArrayString ObserverDiscovery::Discover(SourceFormat format, const wxString& sourceFolder)
{
    CodeList list;
    const SourceFormatInfo& info = InfoOf(format);
    if (info.observerFiles != nullptr)
        AddFileCodes(sourceFolder, info.observerFiles, list);
    else
        AddTableCodes(sourceFolder, info.observationTable, list);
    return list.codes;
}
