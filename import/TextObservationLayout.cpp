#include "import/TextObservationLayout.h"

#include "import/ImportRun.h"
#include "store/ObservationRecord.h"

namespace
{
constexpr std::size_t magnitudeField = sizeof(ObservationRecord::magnitude) - 1;

std::string_view ColumnText(std::string_view line, TextObservationLayout::Column column)
{
    if (column.first >= line.size())
        return std::string_view();
    return line.substr(column.first, column.width);
}

std::string_view CutTrailingBlanks(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

void RemoveBlanksAt(std::string& text, std::size_t position)
{
    if (position >= text.size())
        return;
    std::size_t end = position;
    while (end < text.size() && text[end] == ' ')
        ++end;
    if (end > position)
        text.erase(position, end - position);
}
}

const TextObservationLayout TextObservationLayout::ksolo = {
    {13, 10}, {30, 12}, {45, 6}, {51, 7}, {60, 3}, {66, 11}, {77, 7}, {85, 32},
};

const TextObservationLayout TextObservationLayout::pcobs = {
    {8, 10}, {18, 12}, {30, 6}, {36, 7}, {62, 3}, {43, 11}, {54, 7}, {67, 32},
};

std::string NormaliseMagnitudeText(std::string_view column)
{
    std::string m(CutTrailingBlanks(column));
    const std::size_t comma = m.find(',');
    if (comma != std::string::npos)
        m[comma] = '.';
    if (m.find('.') != std::string::npos)
        return m;

    const std::size_t n = m.size();
    RemoveBlanksAt(m, n >= 2 && m[n - 2] == ' ' ? 2 : 1);

    if (!m.empty() && m.back() == ':')
    {
        m.pop_back();
        m.resize(CutTrailingBlanks(m).size());
        m += ".0 :";
    }
    else
    {
        m += ".0  ";
    }
    // A blank between the prefix and the value would push the uncertainty
    // mark out of the field, where the host would never see it.
    if (m.size() > magnitudeField)
        RemoveBlanksAt(m, 1);
    return m;
}

std::pair<std::string, std::string> SplitBandColumn(std::string_view column)
{
    std::string_view band;
    std::string_view codes;
    if (!column.empty() && column[0] == ' ')
    {
        const std::size_t blank = column.find(' ', 1);
        if (blank != std::string_view::npos)
        {
            band = column.substr(1, blank - 1);
            codes = column.substr(blank + 1);
        }
        else
        {
            band = column.substr(1);
        }
    }
    else
    {
        codes = column;
    }

    std::pair<std::string, std::string> split(band.empty() ? std::string_view("mv") : band, codes);
    std::string& code4 = split.second;
    std::size_t kept = 0;
    for (const char c : codes)
        if (c != ' ')
            code4[kept++] = c;
    code4.resize(kept);
    return split;
}

std::optional<ObservationRecord> ConvertObservationLine(std::string_view line,
                                                        const TextObservationLayout& layout,
                                                        std::string_view observer,
                                                        const ImportRun& run)
{
    if (line.empty() || ColumnText(line, layout.observer) != observer)
        return std::nullopt;

    ObservationRecord record;
    SetField(record.star, CutTrailingBlanks(ColumnText(line, layout.star)));
    record.jd = run.ConvertJulianDate(ColumnText(line, layout.julianDate));
    SetField(record.magnitude, NormaliseMagnitudeText(ColumnText(line, layout.magnitude)));
    const auto [band, code4] = SplitBandColumn(ColumnText(line, layout.bandAndCodes));
    SetField(record.band, band);
    SetField(record.code4, code4, false);
    SetField(record.text11, CutTrailingBlanks(ColumnText(line, layout.text11)));
    SetField(record.text7, CutTrailingBlanks(ColumnText(line, layout.text7)));
    SetField(record.text32, CutTrailingBlanks(ColumnText(line, layout.text32)), false);
    return record;
}
