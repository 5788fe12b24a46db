#ifndef PELGATH_IMPORTREPORTER_H
#define PELGATH_IMPORTREPORTER_H

#include "import/run/TextFilePlace.h"

#include <wx/string.h>

// How an import run tells the user what happens.  The import page shows these
// in its status text and in message boxes; tests record them.  Every text
// arrives already translated.
class ImportReporter
{
public:
    virtual ~ImportReporter() = default;

    // "Import is in progress...", "Import was finished."
    virtual void SetStatus(const wxString& text) = 0;
    // An error that ends the run (question-mark icon, the page as parent).
    virtual void ReportError(const wxString& message, const wxString& caption) = 0;
    // A rejected observation; the run goes on (exclamation icon).  The
    // user may ask to see no more of them in this run: the list of rejected
    // observations on disk has them all.  `list` is where this observation's
    // line of that list went, already written.
    virtual void ReportRejected(const wxString& message, const wxString& caption, const TextFilePlace& list) = 0;
    // What the user must know and the run goes on past (exclamation icon):
    // an observer whose observations are not imported, a list of observers
    // that cannot be saved.  Always shown: no list holds it.
    virtual void ReportWarning(const wxString& message, const wxString& caption) = 0;
    // The final count (caption "Message", default style, no parent).
    virtual void ReportCount(const wxString& message, const wxString& caption) = 0;
};

#endif
