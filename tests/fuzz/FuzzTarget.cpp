/*
 * Keeps the one TestHost that the inputs of a process share, and cuts an input into its files.
 */
#include "FuzzTarget.h"

#include "support/TestHost.h"

#include <wx/filefn.h>
#include <wx/log.h>

namespace
{
TestHost::Options InMemory()
{
    // Failures of file operations are part of what is fuzzed; their log
    // messages would only slow the run down.
    wxLog::EnableLogging(false);
    TestHost::Options options;
    options.parentFolder = wxGetenv("TMPDIR");
    if (options.parentFolder.empty())
        options.parentFolder = wxDirExists("/dev/shm") ? "/dev/shm" : "/tmp";
    return options;
}
} // namespace

TestHost& FuzzTarget::Host()
{
    // InMemory runs once, at the first call, so logging is off before the host is constructed.
    static TestHost host(InMemory());
    return host;
}

// The views borrow from data and must not outlive it.
std::vector<std::string_view> FuzzTarget::Parts(const std::uint8_t* data, std::size_t size, std::size_t count)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count)
    {
        const std::size_t cut = rest.find(partSeparator);
        if (cut == std::string_view::npos)
            break;
        parts.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + partSeparator.size());
    }
    parts.push_back(rest);
    // Pads with empty views: with count 3, "a@@PART@@b" gives "a", "b" and an empty one.
    parts.resize(count);
    return parts;
}
