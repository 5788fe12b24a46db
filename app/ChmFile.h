#ifndef PELGATH_CHMFILE_H
#define PELGATH_CHMFILE_H

#include <wx/string.h>

#include <string>

struct chmFile;

// A compiled HTML help file opened for reading its topics.  The Linux help
// viewer needs it because the framework's own help controller cannot read
// this format on Debian.
class ChmFile
{
public:
    ChmFile() = default;
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    // 0 when the file is a help file that could be opened, -1 otherwise.
    int Open(const wxString& path);
    void Close();
    bool IsOpen() const { return handle != nullptr; }
    const wxString& GetPath() const { return path; }

    // A topic is a path inside the file such as "index.html"; a leading "/"
    // is optional.  0 and the topic's bytes, or -1 when there is no such topic.
    int ReadTopic(const wxString& topic, std::string& bytes) const;
    bool HasTopic(const wxString& topic) const;

private:
    chmFile* handle = nullptr;
    wxString path;
};

#endif
