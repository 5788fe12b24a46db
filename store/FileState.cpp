/*
 * Compares two looks at a file, kind first.
 */
#include "store/FileState.h"

bool FileState::SameAs(const FileState& other) const
{
    if (what != other.what)
        return false;
    if (what == Kind::absent)
        return true;
    // Two unknown looks, folders or devices never match, even with equal fields.
    return what == Kind::file && volume == other.volume && index == other.index && size == other.size
           && written == other.written;
}
