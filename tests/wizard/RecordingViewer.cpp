/*
 * Appends each request in the order of the calls, as UTF-8.
 */
#include "RecordingViewer.h"

void RecordingViewer::ShowTopic(const wxString& helpFile, const wxString& topic)
{
    shown.push_back(helpFile.utf8_string() + "|" + topic.utf8_string());
}
