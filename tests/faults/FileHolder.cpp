// Holds a file open the way another program does that reads it while the
// import runs (the host itself, a backup tool, a virus scanner): read and
// write shared, delete not, so no one can rename over it.
//
//   file_holder <file> hold       until its standard input ends
//   file_holder <file> let-go     until a second file appears in the file's
//                                 folder (the replacement being written),
//                                 and a little after, as a scanner does
//   file_holder <file> alone      as hold, but shared with no one, as a
//                                 program that writes the file holds it
//
// It writes "held" once the file is open and "released" once it let go.
#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>

namespace
{
// Straight to the pipe: the runtime's text mode would make the line end CR LF.
void Say(const char* line)
{
    DWORD written;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, static_cast<DWORD>(std::strlen(line)), &written, nullptr);
}

int NamesIn(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    int names = 0;
    do
    {
        if (std::wcscmp(found.cFileName, L".") != 0 && std::wcscmp(found.cFileName, L"..") != 0)
            ++names;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
        return 2;
    const std::wstring path = argv[1];
    const std::wstring mode = argv[2];
    const DWORD sharing = mode == L"alone" ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
    const HANDLE held =
        CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE)
        return 1;
    Say("held\n");

    if (mode == L"let-go")
    {
        const std::wstring folder = path.substr(0, path.find_last_of(L"\\/"));
        const int before = NamesIn(folder);
        // Long enough that the first tries of the rename meet the file held,
        // short enough that the program's wait outlasts it.
        // A run that never writes the replacement does not hold this for good.
        for (int waited = 0; NamesIn(folder) <= before && waited < 30000; waited += 5)
            Sleep(5);
        Sleep(300);
    }
    else
    {
        char ignored[64];
        DWORD read;
        while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), ignored, sizeof ignored, &read, nullptr) && read > 0)
        {
        }
    }
    CloseHandle(held);
    Say("released\n");
    return 0;
}
