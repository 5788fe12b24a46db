#include "SourceData.h"

namespace
{
void Put(std::string& line, std::size_t column, const std::string& text)
{
    if (line.size() < column + text.size())
        line.resize(column + text.size(), ' ');
    line.replace(column, text.size(), text);
}

std::string Padded(const std::string& text, std::size_t width)
{
    std::string field = text.substr(0, width);
    field.resize(width, ' ');
    return field;
}
}

std::string SourceData::PcobsLine(const std::string& star, const std::string& jd,
                                  const std::string& magnitude, const std::string& observer)
{
    std::string line(67, ' ');
    Put(line, 8, Padded(star, 10));
    Put(line, 18, Padded(jd, 12));
    Put(line, 30, Padded(magnitude, 6));
    Put(line, 36, " V     ");
    Put(line, 62, observer);
    return line + "\r\n";
}

std::string SourceData::KsoloLine(const std::string& star, const std::string& jd,
                                  const std::string& magnitude, const std::string& observer)
{
    std::string line(66, ' ');
    Put(line, 13, Padded(star, 10));
    Put(line, 30, Padded(jd, 12));
    Put(line, 45, Padded(magnitude, 6));
    Put(line, 51, " V     ");
    Put(line, 60, observer);
    return line + "\r\n";
}

std::string SourceData::ValtEszObservation(const std::string& jd, char flag,
                                           const std::string& magnitude,
                                           const std::string& harvard,
                                           const std::string& initials)
{
    return Padded(jd, 10) + flag + Padded(magnitude, 4) + Padded(harvard, 8) + Padded(initials, 3);
}

std::string SourceData::ValtEszStar(const std::string& name, const std::string& constellation,
                                    const std::string& harvard)
{
    return " " + Padded(name, 8) + "  " + Padded(constellation, 3) + Padded(harvard, 8) + "  ";
}

std::string SourceData::DbaseTable(const std::string& records)
{
    return std::string(162, 'H') + records;
}

std::string SourceData::CatalogueEntry(const std::string& name)
{
    std::string entry(37, '\0');
    entry.replace(0, name.size(), name);
    return entry;
}
