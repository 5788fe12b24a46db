#ifndef PELGATH_TESTS_SUPPORT_TESTPLATFORM_H
#define PELGATH_TESTS_SUPPORT_TESTPLATFORM_H

#include <wx/string.h>

#include <optional>
#include <string>

// What the tests expect of the system they run on, where Windows and Linux
// differ: the platform's own value where only a text or a byte differs, and
// whether the platform can show a behaviour at all where a test exists for
// one of them only (the test skips, saying why, on the other).  Paths are
// the tests' bytes (support/FileBytes.h).  Each system's answers are in a
// file of its own: TestPlatformWindows.cpp and TestPlatformPosix.cpp.
namespace TestPlatform
{
// A failure of the system's, by its code and its words in the test systems
// (glibc in the C locale, Wine in English).
struct Failure
{
    unsigned long code;
    const char* reason;
};
// The failure of a file that another program holds.
Failure FileInUse();
// The failure of a write that the file's flags or mode refuse.
Failure AccessDenied();
// Whether the system's words for a failure follow the program's locale, as
// glibc's do.
bool ReasonsFollowTheLocale();

// The line end of the system's text files, which the import log and the list
// of rejected observations are.
const char* LineEnd();
// A text as the system's text files hold it: in the code page on Windows,
// UTF-8 on Linux.
std::string TextFileBytes(const wxString& text);

// Whether configuration values expand the system's own spelling of a
// variable, %NAME%, besides $NAME: only on Windows.
bool ExpandsPercentVariables();
// The Windows folder, which the host's kinds OS and System name; nothing on
// Linux, which has none.
std::optional<wxString> WindowsFolder();

// Whether the system finds a file by a name in any case itself, as Windows
// does; the program then names the file as it was asked for.
bool FindsNamesInAnyCase();
// Whether names are bytes, which need not be characters of any encoding, as
// Linux's are; Windows names are characters.
bool NamesAreBytes();
// A file name as the import log gives it: its bytes on Linux; on Windows in
// the system's code page (1252 under Wine and western Windows), which the
// test spells out.
const char* LoggedName(const char* linuxBytes, const char* windowsCodePage);
// Whether the file system has device names such as NUL, as Windows' has.
bool DeviceNames();
// Whether a save's temporary file is named after the whole name of the file
// saved, so that a name near the limit leaves no room for it (Linux);
// Windows takes three characters of it.
bool TemporaryNameTakesTheWholeName();
// Whether a sparse file can be larger than an int counts records; Wine
// refuses a file of that size.
bool HugeSparseFiles();
// Writes a file of `hole` bytes that read as zeros and take no room on the
// disk (a sparse file's hole), then `tail`; false when the system refused.
bool WriteAfterHole(const std::string& path, unsigned long long hole, const std::string& tail);

// Hides a file whose name starts with a dot: Linux hides it by that dot
// alone, Windows by an attribute.  False when the system refused.
bool Hide(const std::string& dotFile);
// Whether files carry the user's attributes, as on Windows.  SetAttributes
// sets exactly those given (none: a plain file); Attributes gives those of
// them that the file has.
bool FileAttributes();
enum Attribute : unsigned
{
    readOnly = 1,
    hidden = 2,
    archive = 4,
};
bool SetAttributes(const std::string& path, unsigned attributes);
unsigned Attributes(const std::string& path);

// Whether files have POSIX modes and this process a file size limit, as on
// Linux; and the means the tests use of them.
bool FileModes();
bool Superuser();
bool SetMode(const std::string& path, unsigned mode);
// The permission bits of a file's mode.
unsigned Mode(const std::string& path);
// Sets the umask; gives the one before.
unsigned SetUmask(unsigned mask);
// Files of this process can grow to `bytes` at most until the limit is
// lifted; a write past it fails instead of raising its signal.
bool LimitFileSize(unsigned long long bytes);
void LiftFileSizeLimit();

// Why the tests cannot cap this process's address space (Windows has no
// such cap; the sanitizers' shadow memory would not fit); nullptr when they
// can.  A test caps it in a child process of its own.
const char* AddressSpaceCannotBeCapped();
unsigned long long AddressSpaceInUse();
void CapAddressSpace(unsigned long long bytes);

// Whether the tests can make symbolic links, and a file that even an
// administrator cannot read (a switch of Linux's kernel) to point one at.
bool SymbolicLinks();
bool MakeSymbolicLink(const std::string& target, const std::string& link);

// A folder as the system names it, its links resolved; empty when it
// cannot be named.
wxString RealFolder(const char* path);

// Whether a top-level window has a taskbar button of its own, by the
// window's native handle; nothing where the window manager decides it.
std::optional<bool> OwnTaskbarButton(void* window);

// The environment variable that places the user's own folder for the
// program's files (XDG_STATE_HOME on Linux, LOCALAPPDATA on Windows), and
// that folder when the variable holds `base`.
const char* UserFilesVariable();
wxString UserFilesFolderIn(const wxString& base);

// Lays out the configuration store that the program itself opens (~/.Pelora,
// with HOME set to a new folder, on Linux; the current user's Pelora key on
// Windows) with the release and a data folder; false when it cannot.
bool LayOutProgramsStore(const std::string& release);
// Removes what LayOutProgramsStore laid out.
void RemoveProgramsStore();
} // namespace TestPlatform

#endif
