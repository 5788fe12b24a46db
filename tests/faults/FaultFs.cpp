// A file system that shows a folder as it is and fails the calls a test
// names, on the paths it names only.  The program's reading of the observer's
// file, "stars.db" and the source files has to meet the faults of a share or
// a failing disk (EIO, ESTALE, a read that breaks off, a file cut short, a
// second writer) on one file while every other file of the same process
// works: a preload library such as libfiu fails a call for every path the
// process touches, the test's own files included.  Here the kernel sends the
// import's calls on the mounted folder to this daemon, a process of its own,
// which answers them from the backing folder or with the rule's error.
//
//   fault_fs <backing> <mount point> <rules file> [FUSE options]
//
// The backing folder is opened before the mount, so it may be the mount
// point itself: the folder then shows its own files, under their own paths.
// The daemon ends (and unmounts) with the process that started it.
// The rules file (outside the mount) is read again whenever it is replaced
// or changed; a line each, paths as seen from the mount's root ("/ABC.obs"):
//
//   getattr PATH ERRNO         looking at PATH fails (and so opening it)
//   open PATH ERRNO            opening PATH fails
//   read PATH OFFSET ERRNO     reads give the bytes before OFFSET, then fail
//   short PATH LENGTH          PATH keeps its size, but its reads end at LENGTH
//   onread PATH TARGET [COUNT] at the first read of PATH, COUNT bytes 'A'
//                              (120, one record) are appended to TARGET,
//                              another path of the mount, by this process
//                              in the backing folder: another program that
//                              writes while the import runs
//
// ERRNO is a number or one of the names in errorNames.
#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

struct Rule
{
    std::string call;
    std::string path;
    long long number = 0; // the offset or length
    int error = 0;
    std::string target;
    bool done = false; // an onread rule fires once
};

struct ErrorName
{
    const char* name;
    int code;
};

const ErrorName errorNames[] = {{"EIO", EIO},       {"ESTALE", ESTALE},     {"EACCES", EACCES},
                                {"ENOENT", ENOENT}, {"ENOSPC", ENOSPC},     {"ETIMEDOUT", ETIMEDOUT},
                                {"EPERM", EPERM},   {"ENOTCONN", ENOTCONN}, {"EHOSTDOWN", EHOSTDOWN}};

int ErrorCode(const std::string& text)
{
    for (const ErrorName& known : errorNames)
        if (text == known.name)
            return known.code;
    return std::atoi(text.c_str());
}

int backing = -1;
std::string rulesPath;
struct stat rulesSeen = {};
std::vector<Rule> rules;

Rule ParseRule(const std::string& line)
{
    std::istringstream words(line);
    Rule rule;
    std::string error;
    words >> rule.call >> rule.path;
    if (rule.call == "getattr" || rule.call == "open")
        words >> error;
    else if (rule.call == "read")
        words >> rule.number >> error;
    else if (rule.call == "short")
        words >> rule.number;
    else if (rule.call == "onread" && !(words >> rule.target >> rule.number))
        rule.number = 120;
    rule.error = ErrorCode(error);
    return rule;
}

// A test arms a fault by writing the file anew; a changed file is read again
// at the next call, and its onread rules may fire again.
void FollowRules()
{
    struct stat now;
    if (stat(rulesPath.c_str(), &now) != 0)
        now = {};
    if (now.st_ino == rulesSeen.st_ino && now.st_size == rulesSeen.st_size
        && now.st_mtim.tv_sec == rulesSeen.st_mtim.tv_sec && now.st_mtim.tv_nsec == rulesSeen.st_mtim.tv_nsec)
        return;
    rulesSeen = now;
    rules.clear();
    std::ifstream file(rulesPath);
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#')
            rules.push_back(ParseRule(line));
}

Rule* RuleFor(const char* call, const char* path)
{
    FollowRules();
    for (Rule& rule : rules)
        if (rule.call == call && rule.path == path)
            return &rule;
    return nullptr;
}

int FailureOf(const char* call, const char* path)
{
    const Rule* rule = RuleFor(call, path);
    return rule != nullptr ? -rule->error : 0;
}

// The backing folder's name for a path of the mount.
const char* Backed(const char* path)
{
    return path[1] == '\0' ? "." : path + 1;
}

int Result(int value)
{
    return value < 0 ? -errno : 0;
}

void AppendForAnotherProgram(Rule& rule)
{
    rule.done = true;
    // Past the mount, which would call this very process.
    const int file = openat(backing, Backed(rule.target.c_str()), O_WRONLY | O_APPEND);
    if (file < 0)
        return;
    const std::string bytes(static_cast<std::size_t>(rule.number), 'A');
    if (write(file, bytes.data(), bytes.size()) < 0)
        std::perror(rule.target.c_str());
    close(file);
}

void* Init(fuse_conn_info*, fuse_config* config)
{
    // Every call reaches the daemon, so a rule armed now holds for the next
    // call already; real inode numbers let a test compare identities.
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    config->use_ino = 1;
    return nullptr;
}

int GetAttr(const char* path, struct stat* status, fuse_file_info* file)
{
    if (const int failure = FailureOf("getattr", path))
        return failure;
    if (file != nullptr)
        return Result(fstat(static_cast<int>(file->fh), status));
    return Result(fstatat(backing, Backed(path), status, AT_SYMLINK_NOFOLLOW));
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags)
{
    const int folder = openat(backing, Backed(path), O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return -errno;
    DIR* listing = fdopendir(folder);
    if (listing == nullptr)
    {
        close(folder);
        return -ENOMEM;
    }
    while (const dirent* entry = readdir(listing))
        fill(buffer, entry->d_name, nullptr, 0, fuse_fill_dir_flags());
    closedir(listing);
    return 0;
}

// A file that a read rule names is read past the kernel's cache, so that
// each of the program's reads reaches the rule as the program made it.
int Opened(const char* path, int descriptor, fuse_file_info* file)
{
    if (descriptor < 0)
        return -errno;
    file->fh = static_cast<uint64_t>(descriptor);
    file->direct_io = RuleFor("read", path) != nullptr || RuleFor("short", path) != nullptr;
    return 0;
}

int Open(const char* path, fuse_file_info* file)
{
    if (const int failure = FailureOf("open", path))
        return failure;
    return Opened(path, openat(backing, Backed(path), file->flags), file);
}

int Create(const char* path, mode_t mode, fuse_file_info* file)
{
    return Opened(path, openat(backing, Backed(path), file->flags | O_CREAT, mode), file);
}

int Read(const char* path, char* buffer, size_t size, off_t offset, fuse_file_info* file)
{
    if (Rule* other = RuleFor("onread", path); other != nullptr && !other->done)
        AppendForAnotherProgram(*other);
    if (const Rule* broken = RuleFor("read", path))
    {
        if (offset >= broken->number)
            return -broken->error;
        size = std::min<size_t>(size, static_cast<size_t>(broken->number - offset));
    }
    if (const Rule* cut = RuleFor("short", path))
        size = offset >= cut->number ? 0 : std::min<size_t>(size, static_cast<size_t>(cut->number - offset));
    const ssize_t got = pread(static_cast<int>(file->fh), buffer, size, offset);
    return got < 0 ? -errno : static_cast<int>(got);
}

int Write(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* file)
{
    const ssize_t put = pwrite(static_cast<int>(file->fh), buffer, size, offset);
    return put < 0 ? -errno : static_cast<int>(put);
}

int Truncate(const char* path, off_t length, fuse_file_info* file)
{
    if (file != nullptr)
        return Result(ftruncate(static_cast<int>(file->fh), length));
    const int descriptor = openat(backing, Backed(path), O_WRONLY);
    if (descriptor < 0)
        return -errno;
    const int result = Result(ftruncate(descriptor, length));
    close(descriptor);
    return result;
}

int Rename(const char* from, const char* to, unsigned int flags)
{
    if (flags != 0)
        return -EINVAL;
    return Result(renameat(backing, Backed(from), backing, Backed(to)));
}

int Unlink(const char* path)
{
    return Result(unlinkat(backing, Backed(path), 0));
}

// Folders come and go too where the tests' hosts are made inside the mount.
int MkDir(const char* path, mode_t mode)
{
    return Result(mkdirat(backing, Backed(path), mode));
}

int RmDir(const char* path)
{
    return Result(unlinkat(backing, Backed(path), AT_REMOVEDIR));
}

int Release(const char*, fuse_file_info* file)
{
    close(static_cast<int>(file->fh));
    return 0;
}

int Fsync(const char*, int dataOnly, fuse_file_info* file)
{
    const int descriptor = static_cast<int>(file->fh);
    return Result(dataOnly != 0 ? fdatasync(descriptor) : fsync(descriptor));
}

int StatFs(const char*, struct statvfs* status)
{
    return Result(fstatvfs(backing, status));
}

int UTimens(const char* path, const timespec times[2], fuse_file_info* file)
{
    if (file != nullptr)
        return Result(futimens(static_cast<int>(file->fh), times));
    return Result(utimensat(backing, Backed(path), times, AT_SYMLINK_NOFOLLOW));
}

int ChMod(const char* path, mode_t mode, fuse_file_info* file)
{
    if (file != nullptr)
        return Result(fchmod(static_cast<int>(file->fh), mode));
    return Result(fchmodat(backing, Backed(path), mode, 0));
}

fuse_operations Operations()
{
    fuse_operations operations = {};
    operations.init = Init;
    operations.getattr = GetAttr;
    operations.readdir = ReadDir;
    operations.open = Open;
    operations.create = Create;
    operations.read = Read;
    operations.write = Write;
    operations.truncate = Truncate;
    operations.rename = Rename;
    operations.unlink = Unlink;
    operations.mkdir = MkDir;
    operations.rmdir = RmDir;
    operations.release = Release;
    operations.fsync = Fsync;
    operations.statfs = StatFs;
    operations.utimens = UTimens;
    operations.chmod = ChMod;
    return operations;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: %s <backing> <mount point> <rules file> [FUSE options]\n", argv[0]);
        return 2;
    }
    // A test that ends, however it ends, takes its mount with it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    backing = open(argv[1], O_RDONLY | O_DIRECTORY);
    if (backing < 0)
    {
        std::perror(argv[1]);
        return 1;
    }
    // FUSE may leave the working folder for "/".
    char* rules = realpath(argv[3], nullptr);
    if (rules == nullptr)
    {
        std::perror(argv[3]);
        return 1;
    }
    rulesPath = rules;
    std::free(rules);
    // FUSE's own arguments: the mount point and what follows the rules file.
    std::vector<char*> fuseArguments = {argv[0], argv[2]};
    fuseArguments.insert(fuseArguments.end(), argv + 4, argv + argc);
    const fuse_operations operations = Operations();
    return fuse_main(static_cast<int>(fuseArguments.size()), fuseArguments.data(), &operations, nullptr);
}
