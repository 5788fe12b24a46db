/*
 * Imports KSOLO observations, one observer at a time. Read hands each selected code, in capitals,
 * to the run's ObserverPass, which calls back into ReadFiles once that observer is the current
 * one. ReadFiles turns the lines of the observer's files into records for the run, and a false
 * result at either level ends the whole import.
 */
#include "import/KsoloReader.h"

#include "app/HostConfig.h"
#include "import/ByteText.h"
#include "import/ImportLog.h"
#include "import/ImportRun.h"
#include "import/LineReader.h"
#include "import/SourceFolder.h"
#include "import/SourceFormat.h"
#include "import/TextObservationLayout.h"
#include "store/ObservationRecord.h"

#include <wx/intl.h>

#include <cctype>
#include <string>

namespace
{
// KSOLO names its files and marks its lines with the code in capitals; the
// runtime's upper-casing keeps every other byte as it is.
wxString UpperCode(const wxString& code)
{
    std::string bytes = ToBytes(code);
    // toupper is defined only for unsigned char values and EOF, so where char is signed a byte
    // above 0x7F needs the cast.
    for (char& c : bytes)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return FromBytes(bytes);
}
}

KsoloReader::KsoloReader(ImportRun& run)
    : run(run)
{
}

bool KsoloReader::Read()
{
    const SourceFolder folder(run.options().sourceFolder);
    for (const wxString& code : run.options().observers)
    {
        if (!run.ObserverPass(UpperCode(code), [&] { return ReadFiles(folder); }))
            return false;
    }
    return true;
}

bool KsoloReader::ReadFiles(const SourceFolder& folder)
{
    const std::string observer = ToBytes(currentObserver);
    // An observer without files gives an empty list and a true result, and the run goes on to the
    // next code.
    const wxArrayString files = folder.ListFiles(currentObserver + "*.raw", false);
    for (const wxString& path : files)
    {
        LineReader reader;
        if (!reader.Open(path))
        {
            run.Fail(wxString::Format(_("KSOLO database file '%s' cannot be opened."), path),
                     _("Import KSOLO data"));
            return false;
        }
        std::string line;
        while (reader.ReadLine(line))
        {
            auto record = ConvertObservationLine(line, TextObservationLayout::ksolo, observer, run);
            if (record && !run.AddRecord(*record))
                return false;
        }
        reader.Close();
        // Reached only after the last line has been taken, so a file that ends the run halfway is
        // not logged here.
        ImportLog::Append(KSOLO, currentObserver, path);
    }
    return true;
}
