#ifndef PELGATH_TESTS_EQUALITY_PARALLELCOMPARISON_H
#define PELGATH_TESTS_EQUALITY_PARALLELCOMPARISON_H

#include <cstdint>
#include <functional>
#include <string>

class RandomSourceText;

// Compares a given number of random cases on every thread it is given, in
// blocks: block b draws its texts from stream b of the seed, so a run with
// the same seed and count compares the same texts on any number of threads.
// The runtime's conversions read the locale in force and change nothing, so
// the threads may convert at once; the locale is set between runs, never
// during one.
class ParallelComparison
{
public:
    // One case: draws its text from `texts` and compares; false, with what
    // differed in `mismatch`, when the two conversions disagree.
    using Compare = std::function<bool(RandomSourceText& texts, std::string& mismatch)>;

    struct Outcome
    {
        long long compared = 0;
        // Empty when every case agreed.
        std::string firstMismatch;
        double seconds = 0.0;
    };

    ParallelComparison(unsigned threads, std::uint64_t seed);

    // Stops at the first mismatch any thread finds.
    Outcome Run(long long cases, const Compare& compare) const;

private:
    const unsigned threads;
    const std::uint64_t seed;
};

#endif
