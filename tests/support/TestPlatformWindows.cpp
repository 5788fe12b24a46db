/*
 * Gives the tests Windows' answers: fixed ones as constants, the others by calls on files, a
 * window or the registry. The functions that write a file or handle its attributes take the path
 * as UTF-8 and widen it for the system. Setting and reading attributes go through one shared
 * table, and laying out and removing the program's store through one registry key. Where Windows
 * lacks a feature, the function answers false or 0, or does nothing.
 */
#include "support/TestPlatform.h"

#include <wx/filename.h>
#include <wx/msw/wrapwin.h>
#include <wx/utils.h>

#include <winioctl.h>

namespace
{
const wchar_t* const programsKey = L"Software\\Morvel\\Pelora";

bool SetText(HKEY key, const wchar_t* name, const std::string& text)
{
    // Each byte becomes one wide character, so the text must be ASCII.
    const std::wstring wide(text.begin(), text.end());
    // The registry counts bytes, the terminating null included: "C:\" takes (3 + 1) * 2 = 8.
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                          static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)))
           == ERROR_SUCCESS;
}

struct AttributeFlag
{
    unsigned ours;
    DWORD system;
};
// SetAttributes and Attributes both walk this table, so an entry added here is both set and read
// back.
const AttributeFlag attributeFlags[] = {
    {TestPlatform::readOnly, FILE_ATTRIBUTE_READONLY},
    {TestPlatform::hidden, FILE_ATTRIBUTE_HIDDEN},
    {TestPlatform::archive, FILE_ATTRIBUTE_ARCHIVE},
};
} // namespace

TestPlatform::Failure TestPlatform::FileInUse()
{
    return {ERROR_SHARING_VIOLATION, "Sharing violation."};
}

TestPlatform::Failure TestPlatform::AccessDenied()
{
    return {ERROR_ACCESS_DENIED, "Access denied."};
}

bool TestPlatform::ReasonsFollowTheLocale()
{
    return false;
}

const char* TestPlatform::LineEnd()
{
    return "\r\n";
}

std::string TestPlatform::TextFileBytes(const wxString& text)
{
    return std::string(text.mb_str(wxConvLocal));
}

bool TestPlatform::ExpandsPercentVariables()
{
    return true;
}

std::optional<wxString> TestPlatform::WindowsFolder()
{
    // The optional holds a value even when SystemRoot is not set; the text is then empty.
    wxString folder;
    wxGetEnv("SystemRoot", &folder);
    return folder;
}

bool TestPlatform::FindsNamesInAnyCase()
{
    return true;
}

bool TestPlatform::NamesAreBytes()
{
    return false;
}

const char* TestPlatform::LoggedName(const char*, const char* windowsCodePage)
{
    return windowsCodePage;
}

bool TestPlatform::DeviceNames()
{
    return true;
}

bool TestPlatform::TemporaryNameTakesTheWholeName()
{
    return false;
}

bool TestPlatform::HugeSparseFiles()
{
    return false;
}

// Marked sparse, a file on NTFS keeps the stretch never written unallocated,
// as a hole is on Linux's file systems.
bool TestPlatform::WriteAfterHole(const std::string& path, unsigned long long hole, const std::string& tail)
{
    // The share mode 0 keeps others from opening the file until it is closed, and CREATE_ALWAYS
    // drops the contents of an earlier one.
    const HANDLE file = CreateFileW(wxString::FromUTF8(path).wc_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD returned = 0;
    LARGE_INTEGER offset;
    offset.QuadPart = static_cast<LONGLONG>(hole);
    DWORD written = 0;
    // The steps stop at the first that fails. The sparse mark must come before the write, or the
    // stretch skipped would take up room on the disk. A hole of 1000 puts the pointer at 1000, and
    // a tail of 26 bytes then makes a file of 1026.
    const bool done = DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr)
                      && SetFilePointerEx(file, offset, nullptr, FILE_BEGIN)
                      && WriteFile(file, tail.data(), static_cast<DWORD>(tail.size()), &written, nullptr)
                      && written == tail.size();
    CloseHandle(file);
    return done;
}

bool TestPlatform::Hide(const std::string& dotFile)
{
    // The call replaces the whole set, so a read-only or archive attribute set earlier is cleared.
    return SetFileAttributesW(wxString::FromUTF8(dotFile).wc_str(), FILE_ATTRIBUTE_HIDDEN) != 0;
}

bool TestPlatform::FileAttributes()
{
    return true;
}

bool TestPlatform::SetAttributes(const std::string& path, unsigned attributes)
{
    DWORD flags = 0;
    for (const AttributeFlag& flag : attributeFlags)
        if (attributes & flag.ours)
            flags |= flag.system;
    // What was not asked for is cleared, as the call replaces the whole set. The value 5 sets
    // read-only and archive; 0 becomes FILE_ATTRIBUTE_NORMAL, which is valid only on its own.
    return SetFileAttributesW(wxString::FromUTF8(path).wc_str(), flags == 0 ? FILE_ATTRIBUTE_NORMAL : flags) != 0;
}

unsigned TestPlatform::Attributes(const std::string& path)
{
    const DWORD flags = GetFileAttributesW(wxString::FromUTF8(path).wc_str());
    unsigned attributes = 0;
    // INVALID_FILE_ATTRIBUTES has all bits set, so without the check a missing file would seem to
    // have each attribute; it gives 0 instead. System flags outside the table, such as that of a
    // folder, are left out.
    for (const AttributeFlag& flag : attributeFlags)
        if (flags != INVALID_FILE_ATTRIBUTES && (flags & flag.system))
            attributes |= flag.ours;
    return attributes;
}

// Windows has neither; the tests that need them skip before asking.
bool TestPlatform::FileModes()
{
    return false;
}

bool TestPlatform::Superuser()
{
    return false;
}

bool TestPlatform::SetMode(const std::string&, unsigned)
{
    return false;
}

unsigned TestPlatform::Mode(const std::string&)
{
    return 0;
}

unsigned TestPlatform::SetUmask(unsigned)
{
    return 0;
}

bool TestPlatform::LimitFileSize(unsigned long long)
{
    // No limit is in force after this, so LiftFileSizeLimit has nothing to undo.
    return false;
}

void TestPlatform::LiftFileSizeLimit()
{
}

const char* TestPlatform::AddressSpaceCannotBeCapped()
{
    return "Windows has no cap of a process's address space";
}

unsigned long long TestPlatform::AddressSpaceInUse()
{
    return 0;
}

void TestPlatform::CapAddressSpace(unsigned long long)
{
}

// Making a symbolic link needs a privilege that a test cannot count on.
bool TestPlatform::SymbolicLinks()
{
    return false;
}

bool TestPlatform::MakeSymbolicLink(const std::string&, const std::string&)
{
    return false;
}

wxString TestPlatform::RealFolder(const char* path)
{
    // DirName takes the whole path as a folder; otherwise its last part would be split off as a
    // file name and missing from GetPath.
    wxFileName folder = wxFileName::DirName(path);
    return folder.MakeAbsolute() ? folder.GetPath() : wxString();
}

std::optional<bool> TestPlatform::OwnTaskbarButton(void* window)
{
    // This style puts a top-level window on the taskbar even when another window owns it. The
    // style is what is read, not the taskbar itself.
    return (GetWindowLongPtrW(static_cast<HWND>(window), GWL_EXSTYLE) & WS_EX_APPWINDOW) != 0;
}

const char* TestPlatform::UserFilesVariable()
{
    return "LOCALAPPDATA";
}

wxString TestPlatform::UserFilesFolderIn(const wxString& base)
{
    return base + "\\Pelgath";
}

bool TestPlatform::LayOutProgramsStore(const std::string& release)
{
    HKEY key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, programsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    HKEY directories;
    // The sub-key is opened only once the release is written, so its handle is valid, and closed,
    // only in the branch below. The outer key is closed either way.
    bool written = SetText(key, L"ProgramRelease", release)
                   && RegCreateKeyExW(key, L"Directories", 0, nullptr, 0, KEY_WRITE, nullptr, &directories, nullptr)
                          == ERROR_SUCCESS;
    if (written)
    {
        written = SetText(directories, L"DataPath", "C:\\");
        RegCloseKey(directories);
    }
    RegCloseKey(key);
    return written;
}

void TestPlatform::RemoveProgramsStore()
{
    // Deletes the key with its values and sub-keys; RegDeleteKey would refuse it while Directories
    // exists.
    RegDeleteTreeW(HKEY_CURRENT_USER, programsKey);
}
