// The resources of the built pelgath.exe, read through the Windows API as
// Explorer, the taskbar and the system's loader read them.
#include "res/Version.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// The folder comes from the environment, so the test can be pointed at any build; without the
// variable the path has no folder in front and SetUp fails on its first assertion.
std::wstring ProgramPath()
{
    const char* dir = std::getenv("PELGATH_PROGRAM_DIR");
    const std::string path = std::string(dir != nullptr ? dir : "") + "/pelgath.exe";
    return std::wstring(path.begin(), path.end());
}

// Widens char by char without a code page, which is right for ASCII text such as a version number.
std::wstring Wide(const char* text)
{
    const std::string narrow(text);
    return std::wstring(narrow.begin(), narrow.end());
}

class ProgramResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const DWORD size = GetFileVersionInfoSizeW(ProgramPath().c_str(), nullptr);
        ASSERT_NE(size, 0u) << "no version information, error " << GetLastError();
        versionInfo.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(ProgramPath().c_str(), 0, size, versionInfo.data()));
        // Maps the program as data: its resources can be read, but no code of it runs and its
        // imports are not loaded.
        program = LoadLibraryExW(ProgramPath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(program, nullptr) << "error " << GetLastError();
    }

    // Runs even when SetUp stopped at an assertion, in which case there may be no module to free.
    void TearDown() override
    {
        if (program)
            FreeLibrary(program);
    }

    std::wstring VersionString(const wchar_t* name)
    {
        // The block name is the language and the code page in hexadecimal: 0409 and 04b0, which is
        // 1200. They are the same pair that the translation entry must hold, or Explorer would
        // look for the strings elsewhere.
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(versionInfo.data(), path.c_str(), &value, &length) || length == 0)
            return L"(missing)";
        return std::wstring(static_cast<const wchar_t*>(value));
    }

    // Returns a copy of the bytes, or an empty string if there is no such resource. The loaded
    // data belongs to the module and needs no release of its own.
    std::string Resource(const wchar_t* name, const wchar_t* type)
    {
        HRSRC found = FindResourceW(program, name, type);
        if (!found)
            return std::string();
        HGLOBAL loaded = LoadResource(program, found);
        const char* bytes = static_cast<const char*>(LockResource(loaded));
        return bytes ? std::string(bytes, SizeofResource(program, found)) : std::string();
    }

    std::vector<char> versionInfo;
    HMODULE program = nullptr;
};

TEST_F(ProgramResourcesTest, VersionInformationNamesTheProgramAndItsOneVersion)
{
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(versionInfo.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // MAKELONG takes the low word first, so the major version lands in the high word: 1.2 would
    // give 0x00010002.
    const DWORD version = MAKELONG(PELGATH_VERSION_MINOR, PELGATH_VERSION_MAJOR);
    EXPECT_EQ(fixed->dwFileVersionMS, version);
    EXPECT_EQ(fixed->dwProductVersionMS, version);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    // The language and code page under which Explorer looks the texts up.
    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(versionInfo.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // One translation is two words, four bytes: the language, then the code page.
    ASSERT_GE(length, 4u);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1200);

    const struct
    {
        const wchar_t* name;
        std::wstring value;
    } strings[] = {
        {L"ProductName", L"Pelgath"},
        {L"FileDescription", L"Pelgath import wizard"},
        {L"FileVersion", Wide(PELGATH_VERSION)},
        {L"ProductVersion", Wide(PELGATH_VERSION)},
        {L"OriginalFilename", L"pelgath.exe"},
        {L"CompanyName", L"The Pelgath developers"},
        {L"LegalCopyright", L"Copyright (C) 2026 The Pelgath developers"},
    };
    for (const auto& s : strings)
        EXPECT_EQ(VersionString(s.name), s.value) << std::string(s.name, s.name + std::wcslen(s.name));
}

TEST_F(ProgramResourcesTest, ManifestAsksForThemedControlsAndDpiAwareness)
{
    const std::string manifest = Resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_FALSE(manifest.empty()) << "no application manifest (resource 1 of type RT_MANIFEST)";
    const char* const expected[] = {
        // Common Controls 6: the themed controls.
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
        "level=\"asInvoker\"",
        // Per-monitor v2 where the system knows it, system-aware before.
        ">PerMonitorV2, system</dpiAwareness>",
        ">true</dpiAware>",
        // Windows 7, 8, 8.1 and 10 (11 shares 10's).
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
    };
    for (const char* text : expected)
        EXPECT_NE(manifest.find(text), std::string::npos) << text;
}

// The last argument carries the address of the string to fill. A resource known by number has no
// text to copy, so it is noted as #.
BOOL CALLBACK TakeFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first)
{
    *reinterpret_cast<std::wstring*>(first) = IS_INTRESOURCE(name) ? L"#" : name;
    // Stops the enumeration after the first name, the one the test is about.
    return FALSE;
}

#pragma pack(push, 2)
// One entry of the icon group as it lies in the resource, 14 bytes. Without the packing to 2 the
// compiler would pad the struct to 16, and both the size check and the offsets of later entries
// would be off.
struct IconGroupEntry
{
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytes;
    // Number of the icon resource that holds the image itself.
    WORD id;
};
#pragma pack(pop)

TEST_F(ProgramResourcesTest, IconGroupComesFirstWithFourSizes)
{
    // Explorer shows the first icon group in resource order as the program's.
    std::wstring first;
    EnumResourceNamesW(program, MAKEINTRESOURCEW(14), TakeFirstName, reinterpret_cast<LONG_PTR>(&first));
    EXPECT_TRUE(first == L"PELGATH");

    const std::string group = Resource(L"PELGATH", MAKEINTRESOURCEW(14));
    // The group starts with three words, six bytes; the third, at offset 4, is the number of
    // entries.
    ASSERT_GE(group.size(), 6u);
    WORD count = 0;
    std::memcpy(&count, group.data() + 4, sizeof count);
    ASSERT_EQ(count, 4);
    // Four entries make 6 + 4 * 14 = 62 bytes.
    ASSERT_EQ(group.size(), 6 + count * sizeof(IconGroupEntry));
    std::vector<int> sizes;
    for (WORD i = 0; i < count; ++i)
    {
        IconGroupEntry entry;
        // Copied out, because the bytes in the string need not be aligned for the struct.
        std::memcpy(&entry, group.data() + 6 + i * sizeof entry, sizeof entry);
        // A byte ends at 255, so the format writes a width of 256 as 0.
        const int size = entry.width == 0 ? 256 : entry.width;
        sizes.push_back(size);
        EXPECT_EQ(entry.width, entry.height);
        EXPECT_EQ(entry.bitsPerPixel, 32) << size;
        // The group lists only sizes and numbers; the picture is a separate resource, whose length
        // must agree with the entry.
        const std::string image = Resource(MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3));
        ASSERT_EQ(image.size(), entry.bytes) << size;
        // Windows keeps the large image as PNG; the small ones are bitmaps.
        EXPECT_EQ(image.compare(0, 4, "\x89PNG") == 0, size == 256) << size;
        // Lets Windows build an icon from the bytes, which shows that the image can be decoded and
        // not just that its header looks right.
        HICON icon = CreateIconFromResourceEx(reinterpret_cast<BYTE*>(const_cast<char*>(image.data())),
                                              static_cast<DWORD>(image.size()), TRUE, 0x00030000, size, size,
                                              LR_DEFAULTCOLOR);
        EXPECT_NE(icon, nullptr) << size;
        if (icon)
            DestroyIcon(icon);
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 256}));
}

} // namespace
