#ifndef PELGATH_SOURCEREADER_H
#define PELGATH_SOURCEREADER_H

#include <wx/string.h>

// The part of an import run that knows one source format.  The run goes
// through the selected observers and, for each, makes the observation file
// ready, lets the reader add the observer's records, and saves.
class SourceReader
{
public:
    virtual ~SourceReader() = default;

    // Reads what all observers share.  False when the run has ended.
    virtual bool Prepare() { return true; }
    // The code as the observer's observation file, instrument and source
    // lines spell it.
    virtual wxString FileCode(const wxString& code) const { return code; }
    // Adds the records of the observer whose file code (FileCode) is `code`.
    // False when the run has ended.
    virtual bool ReadObserver(const wxString& code) = 0;
    // The source the log names once the observer's file is saved; empty
    // where the reader logs each file as soon as it is read.
    virtual wxString SavedSource() const { return wxString(); }
};

#endif
