// conversion_equality: the long proof that the program's own conversions of
// a source line's columns give what their plain rules give
// (ReferenceConversions), over random texts by the hundred million.  The
// fast suite's conversion_equality_test tries every shape once; this goes
// on where no list of shapes reaches.  Not a test: scripts/run-equality.sh
// builds and runs it; it ends with status 1 at the first mismatch.
#include "ParallelComparison.h"
#include "RandomSourceText.h"

#include "import/reader/JulianDateReader.h"
#include "import/lines/TextObservationLayout.h"
#include "support/ReferenceConversions.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace
{
using ReferenceConversions::Hex;
using ReferenceConversions::Visible;

struct Options
{
    long long texts = 300000000;
    long long columns = 100000000;
    // hardware_concurrency gives 0 when the count cannot be told; ParallelComparison raises that
    // to one thread.
    unsigned threads = std::thread::hardware_concurrency();
    unsigned long long seed = 1;
    std::string commaLocale = "de_DE.UTF-8";
};

void PrintUsage()
{
    std::printf("usage: conversion_equality [--texts N] [--columns N] [--threads N] [--seed N] [--comma-locale NAME]\n"
                "  --texts N         Julian Date texts under each runtime (default 300000000)\n"
                "  --columns N       magnitude and band columns each (default 100000000)\n"
                "  --threads N       threads to compare on (default: one a processor)\n"
                "  --seed N          the texts drawn; the same seed and counts give the same texts\n"
                "  --comma-locale L  the locale whose strtod takes a decimal comma (default de_DE.UTF-8)\n");
}

// Takes the arguments as pairs of a name and its value, the last one winning when a name is
// repeated. False asks main for the usage text; options may then be partly filled, and main does
// not use them.
bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string name = argv[i];
        // The second test keeps the argv[++i] below inside the array: a name in last place has no
        // value.
        if (name == "--help" || i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        char* end = nullptr;
        // end shows where the number stopped: "10k" leaves it at 'k' and is refused. An empty
        // value has to be caught by its first byte, since strtoull then leaves end at value, where
        // the closing NUL would pass for a complete number.
        const unsigned long long number = std::strtoull(value, &end, 10);
        const bool numeric = *value != '\0' && *end == '\0';
        if (name == "--texts" && numeric)
            options.texts = static_cast<long long>(number);
        else if (name == "--columns" && numeric)
            options.columns = static_cast<long long>(number);
        else if (name == "--threads" && numeric && number > 0)
            options.threads = static_cast<unsigned>(number);
        else if (name == "--seed" && numeric)
            options.seed = number;
        else if (name == "--comma-locale")
            options.commaLocale = value;
        else
            return false;
    }
    return true;
}

// Prints the outcome; false on a mismatch.
bool Report(const char* what, const ParallelComparison::Outcome& outcome)
{
    if (!outcome.firstMismatch.empty())
    {
        std::printf("%s: MISMATCH after %lld: %s\n", what, outcome.compared, outcome.firstMismatch.c_str());
        return false;
    }
    std::printf("%s: %lld equal (%.1f s)\n", what, outcome.compared, outcome.seconds);
    // A long comparison may follow, and output sent to a file or pipe could otherwise stay in the
    // buffer until it ends.
    std::fflush(stdout);
    return true;
}

// Converts each text with the given reader and with the reference, under the locale the caller has
// set. All the workers share the one reader, which must therefore outlive them; Run joins them
// before it returns.
ParallelComparison::Outcome CompareDates(const ParallelComparison& comparison, long long texts,
                                         const JulianDateReader& dates)
{
    return comparison.Run(texts, [&dates](RandomSourceText& source, std::string& mismatch) {
        const std::string& text = source.JulianDate();
        const double fast = dates.Read(text);
        const double reference = ReferenceConversions::JulianDate(text, dates);
        // Bits and not ==, by which a NaN would differ from itself and -0.0 would equal 0.0.
        if (ReferenceConversions::SameBits(fast, reference))
            return true;
        mismatch = '"' + Visible(text) + "\" gives " + Hex(fast) + " instead of " + Hex(reference);
        return false;
    });
}

// Runs the two kinds of column one after the other; the band columns are skipped once the
// magnitudes have shown a mismatch.
bool CompareColumns(const ParallelComparison& comparison, long long columns)
{
    const bool magnitudes =
        Report("magnitude columns", comparison.Run(columns, [](RandomSourceText& source, std::string& mismatch) {
            const std::string& column = source.MagnitudeColumn();
            // A string_view owns no bytes, so room and column must both live until the comparison
            // and the message are done.
            char room[columnTextRoom];
            const std::string_view fast = NormaliseMagnitudeText(column, room);
            const std::string reference = ReferenceConversions::Magnitude(column);
            if (fast == reference)
                return true;
            mismatch =
                '"' + Visible(column) + "\" gives \"" + Visible(fast) + "\" instead of \"" + Visible(reference) + '"';
            return false;
        }));
    return magnitudes
           && Report("band columns", comparison.Run(columns, [](RandomSourceText& source, std::string& mismatch) {
                  const std::string& column = source.BandColumn();
                  char room[columnTextRoom];
                  const auto [band, codes] = SplitBandColumn(column, room);
                  const ReferenceConversions::BandAndCodes reference = ReferenceConversions::BandColumn(column);
                  // Both parts must agree: a byte moved from the band to the codes is a mismatch
                  // even if the two joined read the same.
                  if (band == reference.band && codes == reference.codes)
                      return true;
                  mismatch = '"' + Visible(column) + "\" gives \"" + Visible(band) + "\" and \"" + Visible(codes)
                             + "\" instead of \"" + Visible(reference.band) + "\" and \"" + Visible(reference.codes)
                             + '"';
                  return false;
              }));
}

// The point of the C locale, and a reader made for a runtime that takes
// neither separator (it hands strtod a comma, which the C locale refuses).
bool ComparePointLocale(const ParallelComparison& comparison, long long texts)
{
    if (std::setlocale(LC_NUMERIC, "C") == nullptr)
        return false;
    return Report("Julian Dates, C locale", CompareDates(comparison, texts, JulianDateReader()))
           && Report("Julian Dates, C locale, reader for neither separator",
                     CompareDates(comparison, texts, JulianDateReader('\0')));
}

// True also when the locale is missing: that is said, not failed.
bool CompareCommaLocale(const ParallelComparison& comparison, long long texts, const std::string& locale)
{
    // A refused name leaves the locale as it was, so the comparisons after this one go on under
    // "C".
    if (std::setlocale(LC_NUMERIC, locale.c_str()) == nullptr)
    {
        std::printf("Julian Dates, %s: the locale is not installed (or not in LOCPATH); not compared\n",
                    locale.c_str());
        return true;
    }
    const JulianDateReader dates;
    // An installed locale may still take a point, as "C" itself does when given for
    // --comma-locale; a run under it would prove nothing about commas.
    if (dates.nativeDecimal() != ',')
    {
        std::printf("Julian Dates, %s: its strtod does not take a decimal comma; not compared\n", locale.c_str());
        return true;
    }
    const ParallelComparison::Outcome outcome = CompareDates(comparison, texts, dates);
    // Before the report, whose figures would be written with the comma.
    std::setlocale(LC_NUMERIC, "C");
    return Report(("Julian Dates, " + locale).c_str(), outcome);
}
} // namespace

// Exit status 0 when all that was compared agreed, 1 when a comparison failed, 2 on a bad command
// line.
int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
    {
        PrintUsage();
        // Help asked for alone is a success; "--texts" without a value also has argc 2 but ends
        // with 2.
        return argc == 2 && std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
    }
    std::printf("conversion_equality: %lld Julian Date texts a runtime, %lld magnitude and band columns, "
                "%u threads, seed %llu\n",
                options.texts, options.columns, options.threads, options.seed);
    const ParallelComparison comparison(options.threads, options.seed);
    const bool equal = ComparePointLocale(comparison, options.texts)
                       && CompareCommaLocale(comparison, options.texts, options.commaLocale)
                       && CompareColumns(comparison, options.columns);
    return equal ? 0 : 1;
}
