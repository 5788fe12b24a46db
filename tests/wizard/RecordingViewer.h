#ifndef PELGATH_TESTS_RECORDINGVIEWER_H
#define PELGATH_TESTS_RECORDINGVIEWER_H

#include "app/HelpViewer.h"

#include <string>
#include <vector>

// A help viewer that only notes what it was asked to show, as
// "file|topic" entries.
class RecordingViewer : public HelpViewer
{
public:
    void ShowTopic(const wxString& helpFile, const wxString& topic) override;

    std::vector<std::string> shown;
};

#endif
