/*
 * Holds the built-in texts and opens the help file that text 102 names. SetBuiltinText changes the
 * table shared by the process, while GetText reads an instance's UTF-8 copy, so a change shows
 * only after ReloadTexts. ShowHelp turns the name into a path in the program folder and passes it
 * to the viewer, if one is set.
 */
#include "app/HelpDisplay.h"

#include "app/HelpViewer.h"
#include "host/HostConfig.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace
{
struct BuiltinText
{
    int number;
    wxString text;
};

// The help file name (102) stays empty until start-up has translated it.
BuiltinText builtinTexts[] = {
    {102, wxString()},
};
constexpr int builtinTextCount = sizeof(builtinTexts) / sizeof(builtinTexts[0]);
} // namespace

HelpDisplay::HelpDisplay(const HostConfig& config)
    : config(config)
{
    ReloadTexts();
}

HelpDisplay::~HelpDisplay()
{
    delete[] texts;
}

int HelpDisplay::ReloadTexts()
{
    if (!texts)
    {
        texts = new (std::nothrow) TextEntry[builtinTextCount];
        if (!texts)
            return -1;
    }
    for (int i = 0; i < builtinTextCount; ++i)
    {
        texts[i].number = builtinTexts[i].number;
        const wxScopedCharBuffer utf8 = builtinTexts[i].text.utf8_str();
        // At most 1023 bytes are kept, leaving room for the terminator. If a two-byte character
        // starts at 1022, byte 1023 is a continuation byte and the loop steps back to 1022,
        // dropping the character whole.
        size_t length = std::min(utf8.length(), sizeof(texts[i].text) - 1);
        // Cut on a character boundary so the stored text stays readable.
        while (length > 0 && length < utf8.length() && (utf8.data()[length] & 0xC0) == 0x80)
            --length;
        std::memcpy(texts[i].text, utf8.data(), length);
        texts[i].text[length] = '\0';
    }
    return 0;
}

wxString HelpDisplay::GetText(int number)
{
    // Retries the allocation if it failed in the constructor.
    if (!texts && ReloadTexts() != 0)
        return wxString();
    for (int i = 0; i < builtinTextCount; ++i)
    {
        if (texts[i].number == number)
            return wxString::FromUTF8(texts[i].text);
    }
    return wxString();
}

void HelpDisplay::SetBuiltinText(int number, const wxString& text)
{
    for (BuiltinText& entry : builtinTexts)
    {
        if (entry.number == number)
            entry.text = text;
    }
}

void HelpDisplay::ShowHelp(const wxString& topic)
{
    wxString file = GetText(102);
    if (file.empty())
        file = "pelora_en.chm";
    const wxString path = config.GetPath(file, Program);
    if (helpViewer)
        helpViewer->ShowTopic(path, topic);
}
