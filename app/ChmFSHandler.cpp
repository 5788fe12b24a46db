/*
 * Serves topics of compiled help files to the framework's file system. OpenFile takes a location
 * apart with SplitLocation, reads the whole topic through a short-lived ChmFile and returns a
 * stream over the bytes. MakeLocation builds the form that SplitLocation accepts.
 */
#include "app/ChmFSHandler.h"

#include "app/ChmFile.h"

#include <wx/filename.h>
#include <wx/mstream.h>

#include <string>

bool ChmFSHandler::CanOpen(const wxString& location)
{
    return GetProtocol(location) == "chm";
}

wxFSFile* ChmFSHandler::OpenFile(wxFileSystem&, const wxString& location)
{
    wxString helpFile;
    wxString topic;
    if (!SplitLocation(location, helpFile, topic))
        return nullptr;
    ChmFile chm;
    std::string bytes;
    if (chm.Open(helpFile) != 0 || chm.ReadTopic(topic, bytes) != 0)
        return nullptr;
    wxMemoryOutputStream buffer;
    buffer.Write(bytes.data(), bytes.size());
    // The input stream takes its own copy of the buffer, so the result outlives chm, bytes and
    // buffer.
    return new wxFSFile(new wxMemoryInputStream(buffer), location, GetMimeTypeFromExt(topic), GetAnchor(location),
                        wxFileName(helpFile).GetModificationTime());
}

wxString ChmFSHandler::MakeLocation(const wxString& helpFile, const wxString& topic)
{
    wxString inner = topic;
    // Both spellings give one location: "/index.html" and "index.html" end in "#chm:index.html".
    if (inner.StartsWith("/"))
        inner.erase(0, 1);
    return wxFileName::FileNameToURL(wxFileName(helpFile)) + "#chm:" + inner;
}

bool ChmFSHandler::SplitLocation(const wxString& location, wxString& helpFile, wxString& topic)
{
    if (GetProtocol(location) != "chm")
        return false;
    helpFile = wxFileName::URLToFileName(GetLeftLocation(location)).GetFullPath();
    topic = GetRightLocation(location);
    return !helpFile.empty() && !topic.empty();
}
