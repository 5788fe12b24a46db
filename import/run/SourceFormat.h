#ifndef PELGATH_SOURCEFORMAT_H
#define PELGATH_SOURCEFORMAT_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>
#include <optional>

class RecordSink;
class SourceReader;
struct ReaderInput;

// The source formats, in the order the format page lists them.
enum class SourceFormat
{
    VALT_ESZ,
    PCObs,
    KSOLO
};

constexpr int sourceFormatCount = 3;

// The format at a position of the format page's list; nothing for a position
// outside it.
std::optional<SourceFormat> SourceFormatAt(int position);

// Everything the wizard, the discovery of observers, the import run and the
// log need to know of one source program's data.
struct SourceFormatInfo
{
    // As the program calls itself; never translated.
    const char* name;
    // The caption of the run's message boxes, untranslated.
    const char* caption;
    // The files the source folder must hold for the format to be there.
    const char* dataFiles;
    // The files whose names begin with the codes of the observers whose
    // data they hold; nullptr where the codes stand in the observation table.
    const char* observerFiles;
    // What follows the code in the names of an observer's files (a pattern
    // where there may be several); nullptr where the observers share tables.
    const char* observerFileSuffix;
    // The tables every observer's records and their stars stand in; nullptr
    // where each observer has files of his own.
    const char* observationTable;
    const char* starTable;
    // Makes the format's reader, handing it the file names above, what it
    // reads from and where its work goes.
    std::unique_ptr<SourceReader> (*makeReader)(const ReaderInput& input, RecordSink& sink,
                                                const SourceFormatInfo& info);

    std::unique_ptr<SourceReader> MakeReader(const ReaderInput& input, RecordSink& sink) const;
    wxString TranslatedCaption() const;
};

const SourceFormatInfo& InfoOf(SourceFormat format);

#endif
