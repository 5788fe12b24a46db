/*
 * Wraps a CHMLib handle and reads whole topics from the help file into memory. Open must succeed
 * before ReadTopic or HasTopic can find anything; both turn the topic into an object path first
 * and fail while the handle is null.
 */
#include "app/ChmFile.h"

#include <chm_lib.h>

namespace
{
// A help topic is a page or a picture; a length beyond this comes from a
// damaged file and is not worth the memory.
constexpr LONGUINT64 largestTopic = 64 * 1024 * 1024;

// The library names objects from the root, so "index.html" becomes "/index.html". An empty topic
// becomes "/", which callers reject as a folder; the result is never empty, so back() is valid.
std::string ObjectPath(const wxString& topic)
{
    std::string name(topic.utf8_str());
    if (name.empty() || name[0] != '/')
        name.insert(name.begin(), '/');
    return name;
}
} // namespace

ChmFile::~ChmFile()
{
    Close();
}

int ChmFile::Open(const wxString& filePath)
{
    Close();
    handle = chm_open(filePath.fn_str());
    if (handle == nullptr)
        return -1;
    path = filePath;
    return 0;
}

void ChmFile::Close()
{
    if (handle != nullptr)
        chm_close(handle);
    handle = nullptr;
    path.clear();
}

int ChmFile::ReadTopic(const wxString& topic, std::string& bytes) const
{
    if (handle == nullptr)
        return -1;
    chmUnitInfo unit;
    std::string name = ObjectPath(topic);
    if (chm_resolve_object(handle, name.c_str(), &unit) != CHM_RESOLVE_SUCCESS)
        return -1;
    // Folders resolve too; they are no topic.
    if (name.back() == '/' || unit.length > largestTopic)
        return -1;
    // The limit was checked above, so the 64-bit length fits size_t here.
    std::string content(static_cast<size_t>(unit.length), '\0');
    if (unit.length > 0)
    {
        LONGINT64 read = chm_retrieve_object(handle, &unit, reinterpret_cast<unsigned char*>(&content[0]), 0,
                                             static_cast<LONGINT64>(unit.length));
        if (read != static_cast<LONGINT64>(unit.length))
            return -1;
    }
    // Swapped in only after a full read: on failure the caller's bytes stay untouched.
    bytes.swap(content);
    return 0;
}

bool ChmFile::HasTopic(const wxString& topic) const
{
    if (handle == nullptr)
        return false;
    chmUnitInfo unit;
    std::string name = ObjectPath(topic);
    return name.back() != '/' && chm_resolve_object(handle, name.c_str(), &unit) == CHM_RESOLVE_SUCCESS;
}
