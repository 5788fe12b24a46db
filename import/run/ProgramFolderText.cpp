/*
 * Adds lines to a text file, trying the program folder first and the user's folder second. Append
 * calls Open until `place` says that the program folder's file is open; from then on the same
 * handle serves each line. `file` and `place` are set together when an open succeeds, so `place`
 * tells the caller where the line went.
 */
#include "import/run/ProgramFolderText.h"

#include "host/HostConfig.h"
#include "host/UserFilesFolder.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/time.h>
#include <wx/wxcrt.h>

#include <ctime>

ProgramFolderText::ProgramFolderText(const HostConfig& config, const wxString& name)
    : config(config),
      name(name)
{
}

ProgramFolderText::~ProgramFolderText()
{
    Close();
}

const TextFilePlace& ProgramFolderText::Append(const std::string& line)
{
    if (place.folder != TextFilePlace::programFolder)
        Open();
    if (file == nullptr)
        return place;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fflush(file);
    return place;
}

void ProgramFolderText::Append(const HostConfig& config, const wxString& name, const std::string& line)
{
    // The temporary is destroyed at the end of this statement, which closes the file.
    ProgramFolderText(config, name).Append(line);
}

void ProgramFolderText::Open()
{
    if (std::FILE* inProgramFolder = wxFopen(config.GetPath(name, Program), "a"))
    {
        // The user folder's file may be open from earlier lines; it is given up only once its
        // replacement is open.
        Close();
        file = inProgramFolder;
        place = TextFilePlace{TextFilePlace::programFolder, wxString()};
        return;
    }
    // Opening the user's file a second time would overwrite the handle already held and leak it.
    if (place.folder != TextFilePlace::userFolder)
        OpenInUserFolder();
}

void ProgramFolderText::OpenInUserFolder()
{
    const wxString folder = UserFilesFolder::Path();
    if (folder.empty())
        return;
    const wxString path = folder + wxFILE_SEP_PATH + name;
    file = wxFopen(path, "a");
    // Only a missing folder earns a second attempt; a refusal inside an existing one is final for
    // this line.
    if (file == nullptr && !wxDirExists(folder))
    {
        // The framework would tell of a folder it cannot make in a box of
        // its own, in the middle of an import that must go on.
        const wxLogNull quiet;
        if (wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL))
            file = wxFopen(path, "a");
    }
    if (file != nullptr)
        place = TextFilePlace{TextFilePlace::userFolder, path};
}

void ProgramFolderText::Close()
{
    if (file != nullptr)
        std::fclose(file);
    file = nullptr;
}

std::string ProgramFolderText::TimeStamp()
{
    return TimeStamp(std::time(nullptr));
}

std::string ProgramFolderText::TimeStamp(std::time_t when)
{
    std::tm local{};
    char stamp[128] = "";
    // A time that cannot be converted gives an empty stamp.
    if (wxLocaltime_r(&when, &local) != nullptr)
        std::strftime(stamp, sizeof stamp, "%c", &local);
    return stamp;
}
