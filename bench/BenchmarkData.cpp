/*
 * Makes up a list of stars and a set of further star names, then writes from them a host catalogue
 * and source files in three formats. The constructor works out all names by arithmetic on an index
 * and draws no random number; the source writers then pick stars, dates and magnitudes with one
 * generator they share. What a source writer puts out therefore depends on which of them ran
 * before it, while WriteCatalogue shuffles with a generator of its own. The count of expected
 * rejections is there only after WriteValtEsz has run.
 */
#include "BenchmarkData.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unordered_set>

namespace
{
const char* const constellations[] = {
    "AND", "ANT", "APS", "AQR", "AQL", "ARA", "ARI", "AUR", "BOO", "CAE", "CAM", "CNC", "CVN", "CMA", "CMI",
    "CAP", "CAR", "CAS", "CEN", "CEP", "CET", "CHA", "CIR", "COL", "COM", "CRA", "CRB", "CRV", "CRT", "CRU",
    "CYG", "DEL", "DOR", "DRA", "EQU", "ERI", "FOR", "GEM", "GRU", "HER", "HOR", "HYA", "HYI", "IND", "LAC",
    "LEO", "LMI", "LEP", "LIB", "LUP", "LYN", "LYR", "MEN", "MIC", "MON", "MUS", "NOR", "OCT", "OPH", "ORI",
    "PAV", "PEG", "PER", "PHE", "PIC", "PSC", "PSA", "PUP", "PYX", "RET", "SGE", "SGR", "SCO", "SCL", "SCT",
    "SER", "SEX", "TAU", "TEL", "TRI", "TRA", "TUC", "UMA", "UMI", "VEL", "VIR", "VOL", "VUL"};
const int constellationCount = sizeof constellations / sizeof constellations[0];

// Each code has three letters, the width that the 26-byte records of c_eszl.dbf leave for it; a
// code of another length would shift the records after it.
const char* const observerPool[] = {"ABC", "BKA", "CSE", "DVM", "EPF", "FRJ", "GHO", "HUX", "IKL", "JAM",
                                    "KOS", "LMN", "MRV", "NTW", "OPQ", "PZS", "QDT", "RGU", "SWY", "TVB"};
const int observerPoolSize = sizeof observerPool / sizeof observerPool[0];

const int ksoloFilesPerObserver = 5;
const int headerSize = 162;
const char endOfData = 0x1A;
// One star in this many is missing from the catalogue, one record in this many
// names a designation missing from the star table: a few rejections, as real
// archives have.
const int uncataloguedEvery = 5000;
const long unknownDesignationEvery = 100000;

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A file written through a large buffer, where a short write or a failed close throws. Close must
// be called once at the end, because the destructor closes too but cannot report a failure.
class Output
{
public:
    // Opened in binary mode, so that the CR LF and 0x1A bytes reach the file unchanged on Windows
    // too.
    explicit Output(const std::string& path)
        : file(std::fopen(path.c_str(), "wb")),
          path(path)
    {
        if (!file)
            throw std::runtime_error("cannot create " + path);
        // The buffer has to be set before the first write, as setvbuf allows it only on a stream
        // not yet used.
        std::setvbuf(file.get(), nullptr, _IOFBF, 1 << 20);
    }
    void Write(const std::string& bytes) { Write(bytes.data(), bytes.size()); }
    void Write(const char* bytes, std::size_t size)
    {
        if (std::fwrite(bytes, 1, size, file.get()) != size)
            throw std::runtime_error("cannot write " + path);
    }
    void Close()
    {
        // The last buffered bytes are written here, so a full disk may show only now. Releasing
        // the pointer first keeps the destructor from closing the file again.
        if (std::fclose(file.release()) != 0)
            throw std::runtime_error("cannot write " + path);
    }

private:
    std::unique_ptr<std::FILE, FileCloser> file;
    std::string path;
};

// Overwrites as many characters as the text has, so the columns behind it stay where they are; an
// empty text changes nothing. The column must lie within the line.
void Place(std::string& line, std::size_t column, const std::string& text)
{
    line.replace(column, text.size(), text);
}

// Cuts a longer text and fills a shorter one with blanks, so that a fixed-width field always has
// its exact width.
std::string Padded(const std::string& text, std::size_t width)
{
    std::string field = text.substr(0, width);
    field.resize(width, ' ');
    return field;
}

// Only the low bytes of the two lengths are set, their high bytes staying 0. That holds for the
// header's 162 and for records shorter than 256 bytes, as the 24 and 26 used here are.
std::string DbaseHeader(int recordLength)
{
    std::string header(headerSize, '\0');
    header[0] = 0x03;
    header[8] = static_cast<char>(headerSize);
    header[10] = static_cast<char>(recordLength);
    header[headerSize - 1] = 0x0D;
    return header;
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The name the host's catalogue must hold for a VALT_ESZ star that needs no
// alias: cut at its first blank, joined to its constellation, upper-cased.
std::string Composed(const std::string& name, const std::string& constellation)
{
    // With AUR, V1 becomes "V1 AUR", as a name under five characters gets a blank first. V1000 has
    // five and becomes "V1000AUR"; N00008 has six and stays as it is, without a constellation.
    std::string composed = name.substr(0, name.find(' '));
    if (composed.size() < 5)
        composed += ' ';
    if (composed.size() < 6)
        composed += constellation;
    return Upper(composed);
}
} // namespace

// The constructor fills codes through this, so a number of observers out of range stops it as
// well. The message spells out the pool's size and must change with it.
std::vector<std::string> BenchmarkData::ObserverCodes(int observers)
{
    if (observers < 1 || observers > observerPoolSize)
        throw std::runtime_error("between 1 and 20 observers");
    return std::vector<std::string>(observerPool, observerPool + observers);
}

BenchmarkData::BenchmarkData(long observations, int observers, int catalogueNames, int starTableRecords)
    : totalObservations(observations),
      catalogueSize(catalogueNames),
      codes(ObserverCodes(observers)),
      random(20240601u)
{

    struct Alias
    {
        const char* name;
        const char* constellation;
        const char* hostName;
    };
    const Alias aliased[] = {{"ALFA", "HER", "ALPHA HER"},   {"mira", "cet", "OMI CET"},
                             {"MARK509", "LAC", "MARK 509"}, {"MARK421", "UMA", "MARK 421"},
                             {"NSV389", "AND", "NSV 389"},   {"KHI", "CYG", "CHI CYG"},
                             {"NOVA 93", "AQL", "NOVA AQL"}};
    // Composed would give other names than these host names, such as "ALFA HER" for "ALPHA HER",
    // except for NOVA 93, which it also turns into "NOVA AQL". The seven go in even when
    // starTableRecords is smaller.
    for (const Alias& alias : aliased)
        stars.push_back({alias.name, alias.constellation, std::string(), alias.hostName, true});
    // Names of up to 4 characters, of exactly 5 and of 6 or more, some in
    // lower case; each composes to a name of its own.
    for (int index = static_cast<int>(stars.size()); index < starTableRecords; ++index)
    {
        const std::string constellation = constellations[index % constellationCount];
        // Constellation and number together are different for every index: 9 is number 0 in CAE
        // and 97 is number 1 in CAE. A short name such as V1 may thus return, but under another
        // constellation.
        const int number = index / constellationCount;
        std::string name;
        if (index % 3 == 0)
            name = "V" + std::to_string(number + 1);
        else if (index % 3 == 1)
            name = "V" + std::to_string(1000 + number);
        else
        {
            char text[16];
            std::snprintf(text, sizeof text, "N%05d", index);
            name = text;
        }
        // Only the star table's name is lowered. Index 7 is stored as "v1000" in AUR, while
        // Composed still gives the host name "V1000AUR".
        if (index % 7 == 0)
        {
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        stars.push_back({name, constellation, std::string(), Composed(name, constellation),
                         index % uncataloguedEvery != uncataloguedEvery - 1});
    }
    // Each designation is eight characters long and holds the star's index: star 7 gets "000007+7"
    // and star 8 "000008-8". The six digits keep that width for up to a million stars.
    for (std::size_t index = 0; index < stars.size(); ++index)
    {
        char harvard[48];
        std::snprintf(harvard, sizeof harvard, "%06zu%c%zu", index, index % 2 != 0 ? '+' : '-', index % 10);
        stars[index].harvard = harvard;
    }

    // Host names are counted once each, then made-up names fill the catalogue up to its size. With
    // 20000 stars, four of them uncatalogued, and a size of 40000, that makes 20004 names. If the
    // stars alone reach the size, none is added.
    std::unordered_set<std::string> catalogued;
    for (const Star& star : stars)
    {
        if (star.catalogued)
            catalogued.insert(star.hostName);
    }
    for (int index = 0; static_cast<int>(catalogued.size() + textStarNames.size()) < catalogueSize; ++index)
        textStarNames.push_back("S" + std::to_string(index) + " " + constellations[index % constellationCount]);
}

void BenchmarkData::WriteCatalogue(const std::string& programFolder) const
{
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    // Takes each host name once, just as the constructor counted them, so that the number of
    // entries comes out as planned there.
    for (const Star& star : stars)
    {
        if (star.catalogued && seen.insert(star.hostName).second)
            names.push_back(star.hostName);
    }
    names.insert(names.end(), textStarNames.begin(), textStarNames.end());
    // The host keeps its catalogue in its own order, not grouped by kind.
    std::mt19937 order(7u);
    // A shuffle from the end down, each place swapped with a random one at or before it. Unlike
    // std::shuffle, whose result is left to the library, it gives the same order everywhere.
    for (std::size_t i = names.size(); i > 1; --i)
        std::swap(names[i - 1], names[order() % i]);

    Output out(programFolder + "/stars.db");
    const char* const types[] = {"M", "SRB", "UGSS", "EA", "RCB"};
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // Three fields of 12 bytes and a final letter make the 37 bytes of an entry. The array
        // starts zeroed and at most 11 characters are copied into a field, so each text ends in a
        // zero byte.
        char entry[37] = {};
        std::strncpy(entry, names[i].c_str(), 11);
        std::snprintf(entry + 12, 12, "%06zu+%02zu", i % 240000, i % 90);
        std::strncpy(entry + 24, types[i % 5], 11);
        entry[36] = static_cast<char>('A' + i % 4);
        out.Write(entry, sizeof entry);
    }
    out.Close();
}

// Builds one observation in the column layout of the chosen text format. Both layouts share the
// same values and differ only in where these are placed.
std::string BenchmarkData::TextLine(bool ksolo, const std::string& code)
{
    const std::size_t starCount = textStarNames.size() + stars.size();
    // Picks evenly among both lists: numbers below textStarNames.size() stand for that list, the
    // rest for stars. The seven aliased stars are always there, so the divisor is never 0.
    const std::size_t pick = Next() % starCount;
    const std::string star =
        pick < textStarNames.size() ? textStarNames[pick] : stars[pick - textStarNames.size()].hostName;

    char julianDate[32];
    std::snprintf(julianDate, sizeof julianDate, "%12.4f", 2440000.0 + Next() % 20000 + (Next() % 10000) / 1e4);
    // About one date in ten has a decimal comma. The search counts on the C numeric locale, in
    // which snprintf writes a point.
    if (Next() % 10 == 0)
        *std::strchr(julianDate, '.') = ',';

    // Tenths from 50 to 149 stand for magnitudes 5.0 to 14.9. With 87 the forms below come out as
    // "8.7", "8,7", "8", "<8:", "8.7:", "< 8", "<8.7" and "8 :", the whole-number ones dropping
    // the last digit. The longest take five characters, within the field of six.
    const unsigned tenths = 50 + Next() % 100;
    char magnitude[16];
    switch (Next() % 8)
    {
    case 0:
        std::snprintf(magnitude, sizeof magnitude, "%u.%u", tenths / 10, tenths % 10);
        break;
    case 1:
        std::snprintf(magnitude, sizeof magnitude, "%u,%u", tenths / 10, tenths % 10);
        break;
    case 2:
        std::snprintf(magnitude, sizeof magnitude, "%u", tenths / 10);
        break;
    case 3:
        std::snprintf(magnitude, sizeof magnitude, "<%u:", tenths / 10);
        break;
    case 4:
        std::snprintf(magnitude, sizeof magnitude, "%u.%u:", tenths / 10, tenths % 10);
        break;
    case 5:
        std::snprintf(magnitude, sizeof magnitude, "< %u", tenths / 10);
        break;
    case 6:
        std::snprintf(magnitude, sizeof magnitude, "<%u.%u", tenths / 10, tenths % 10);
        break;
    default:
        std::snprintf(magnitude, sizeof magnitude, "%u :", tenths / 10);
        break;
    }
    // Each of these is seven characters wide and covers the whole band field; where a letter
    // stands within it matters.
    const char* const bands[] = {" V     ", "       ", " B  K  ", "AB C   ", " Vis  Z", " V  ABC"};
    const char* const remarks[] = {"", "Clear sky, moon 12 deg away", "Hazy", "Comparison stars from chart B"};

    // Long enough for the rightmost field: the longest remark, 29 characters from column 85, ends
    // before column 114.
    std::string line(120, ' ');
    char serial[16];
    std::snprintf(serial, sizeof serial, "%07u", Next() % 10000000);
    Place(line, 0, serial);
    // The field of ten just holds a made-up name with five digits, such as "S20003 CAE"; a longer
    // one would be cut.
    Place(line, ksolo ? 13 : 8, Padded(star, 10));
    // Twelve characters wide, so in the PCObs layout the date runs from column 18 to 29 and
    // touches the magnitude at 30.
    Place(line, ksolo ? 30 : 18, julianDate);
    Place(line, ksolo ? 45 : 30, Padded(magnitude, 6));
    Place(line, ksolo ? 51 : 36, bands[Next() % 6]);
    Place(line, ksolo ? 60 : 62, code);
    Place(line, ksolo ? 66 : 43, std::to_string(80 + Next() % 70) + " " + std::to_string(90 + Next() % 70));
    Place(line, ksolo ? 77 : 54, Next() % 2 ? "21:30" : "");
    Place(line, ksolo ? 85 : 67, remarks[Next() % 4]);
    // Lines end at their last filled column, so their length varies with the remark and the time.
    // The observer code is always there, so a character other than a blank is always found.
    line.erase(line.find_last_not_of(' ') + 1);
    return line + "\r\n";
}

void BenchmarkData::WriteKsolo(const std::string& folder)
{
    for (std::size_t observer = 0; observer < codes.size(); ++observer)
    {
        // The remainder goes to the first observers, one line each, so that the shares add up to
        // the total. For 1000003 observations and 20 observers the first three get 50001 and the
        // others 50000.
        const long share = totalObservations / static_cast<long>(codes.size())
                           + (static_cast<long>(observer) < totalObservations % static_cast<long>(codes.size()));
        for (int file = 0; file < ksoloFilesPerObserver; ++file)
        {
            char name[32];
            std::snprintf(name, sizeof name, "/%s%04d.raw", codes[observer].c_str(), file + 1);
            Output out(folder + name);
            // The share is split over the files in the same way: 50001 lines make one file of
            // 10001 and four of 10000.
            const long lines = share / ksoloFilesPerObserver + (file < share % ksoloFilesPerObserver);
            for (long i = 0; i < lines; ++i)
                out.Write(TextLine(true, codes[observer]));
            out.Close();
        }
    }
}

void BenchmarkData::WritePcobs(const std::string& folder)
{
    for (std::size_t observer = 0; observer < codes.size(); ++observer)
    {
        // The same division as in WriteKsolo; the two header lines written below come on top of
        // the share.
        const long share = totalObservations / static_cast<long>(codes.size())
                           + (static_cast<long>(observer) < totalObservations % static_cast<long>(codes.size()));
        Output out(folder + "/" + codes[observer] + "Cumulative.txt");
        out.Write("PCObs 1.4 cumulative observations of " + codes[observer] + "\r\n");
        out.Write("Nr      Star      JD          Mag   Band   Comp       Time    Obs  Remarks\r\n");
        for (long i = 0; i < share; ++i)
            out.Write(TextLine(false, codes[observer]));
        out.Close();
    }
}

void BenchmarkData::WriteValtEsz(const std::string& folder)
{
    Output starTable(folder + "/C_cszot.dbf");
    starTable.Write(DbaseHeader(24));
    // A blank, a name of 8, two blanks, a constellation of 3, a designation of 8 and two blanks
    // add up to the 24 bytes the header states. Stars missing from the catalogue are written too,
    // so their designation is found but their name is not.
    for (const Star& star : stars)
        starTable.Write(" " + Padded(star.name, 8) + "  " + Padded(star.constellation, 3) + Padded(star.harvard, 8)
                        + "  ");
    starTable.Write(&endOfData, 1);
    starTable.Close();

    // Starts afresh, so that the count belongs to the table written last.
    rejections = 0;
    Output table(folder + "/c_eszl.dbf");
    table.Write(DbaseHeader(26));
    for (long index = 0; index < totalObservations; ++index)
    {
        const Star& star = stars[Next() % stars.size()];
        // True once in each 100000 records, at index 50000, 150000 and so on: ten times in a
        // million, and not at all in 50000 or fewer.
        const bool unknown = index % unknownDesignationEvery == unknownDesignationEvery / 2;
        // A record that fails on both grounds counts once, as it is rejected once.
        if (unknown || !star.catalogued)
            ++rejections;
        char jdText[32];
        // Ten characters, covering the same span of days as the dates in TextLine, less 2400000.
        std::snprintf(jdText, sizeof jdText, "%10.4f", 40000.0 + Next() % 20000 + (Next() % 10000) / 1e4);
        if (Next() % 10 == 0)
            *std::strchr(jdText, '.') = ',';
        char magnitude[16];
        std::snprintf(magnitude, sizeof magnitude, "%4.1f", (50 + Next() % 100) / 10.0);
        const char flag = Next() % 5 == 0 ? '<' : ' ';
        // Date 10, flag 1, magnitude 4, designation 8 and code 3 make the 26 bytes of a record.
        // "999999+9" is what star 999999 would get, so it stays unknown while the table has fewer
        // than a million stars. The codes take turns from one record to the next.
        table.Write(Padded(jdText, 10) + flag + Padded(magnitude, 4) + (unknown ? "999999+9" : star.harvard)
                    + codes[index % codes.size()]);
    }
    table.Write(&endOfData, 1);
    table.Close();
}
