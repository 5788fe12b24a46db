#include "import/reader/ByteText.h"

#include <cctype>

wxString FromBytes(std::string_view bytes)
{
    return wxString::From8BitData(bytes.data(), bytes.size());
}

std::string ToBytes(const wxString& text)
{
    for (const wxUniChar c : text)
    {
        // A name typed or listed with characters beyond one byte has no old
        // code page form; its UTF-8 bytes are the closest faithful copy.
        if (c.GetValue() > 0xFF)
        {
            const wxScopedCharBuffer utf8 = text.utf8_str();
            return std::string(utf8.data(), utf8.length());
        }
    }
    const wxScopedCharBuffer bytes = text.To8BitData();
    return std::string(bytes.data(), bytes.length());
}

std::string RuntimeUpperCase(std::string bytes)
{
    for (char& c : bytes)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return bytes;
}

std::string_view UpToByte(std::string_view text, char stop)
{
    return text.substr(0, text.find(stop));
}

std::string_view UpToNul(std::string_view text)
{
    return UpToByte(text, '\0');
}
