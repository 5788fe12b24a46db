#ifndef PELGATH_RECORDSINK_H
#define PELGATH_RECORDSINK_H

#include "system/SystemError.h"

#include <wx/string.h>

#include <string_view>
#include <vector>

// Where a reader hands its work: the records it makes for the observer being
// read, the observations it rejects, the sources it has read, and the files
// it cannot read.  The import run stores what it is handed; a check of the
// import only counts it.  Either decides what a failure ends: a reader stops
// reading the observer at the first, and has said all there is to say.
class RecordSink
{
public:
    virtual ~RecordSink() = default;

    // Room for the observer's next record, numbered, with the observer's
    // scope and every other byte zero, for the reader to fill in place.
    // nullptr when there is no room: the reader stops.
    virtual unsigned char* NewRecord() = 0;
    // The record NewRecord gave last is filled in.  False when the reader
    // must stop.
    virtual bool RecordFilled() = 0;
    // An observation that is not imported: the message that says why (its
    // first line is the reason), and the fields of its source record, for
    // the list of rejected observations.
    virtual void Rejected(std::string_view observer, const wxString& message,
                          const std::vector<std::string_view>& fields) = 0;
    // A source file of the observer read to its end, for a reader whose
    // files are logged as soon as each is read.
    virtual void SourceRead(const wxString& path) = 0;
    // A source file that cannot be opened: the reader stops; the records it
    // made from the observer's files before stay what they are.
    virtual void CannotOpen(const wxString& message, const SystemError& why) = 0;
    // A source that could not be read to its end, or no memory to hold it:
    // the reader stops, and nothing it made of the observer's may count.
    virtual void CannotRead(const wxString& message, const SystemError& why = SystemError()) = 0;
};

#endif
