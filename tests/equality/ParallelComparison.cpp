/*
 * Spreads a number of random cases over worker threads and gathers one outcome. Run starts the
 * workers on CompareBlocks, where they take block numbers from a shared atomic counter until none
 * is left or a mismatch has set the stop flag. Run reads the shared results only after joining all
 * of them.
 */
#include "ParallelComparison.h"

#include "RandomSourceText.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
// Large enough that taking a block costs nothing beside its cases, small
// enough that the threads finish together.
constexpr long long blockCases = 1 << 16;

struct SharedState
{
    std::atomic<long long> nextBlock{0};
    std::atomic<long long> compared{0};
    std::atomic<bool> stop{false};
    std::mutex mismatchLock;
    std::string firstMismatch;
};

void CompareBlocks(long long cases, std::uint64_t seed, const ParallelComparison::Compare& compare, SharedState& shared)
{
    // Rounded up, so a last part block counts: 65537 cases make 2 blocks, the second with a single
    // case.
    const long long blocks = (cases + blockCases - 1) / blockCases;
    std::string mismatch;
    for (long long block = shared.nextBlock++; block < blocks && !shared.stop; block = shared.nextBlock++)
    {
        RandomSourceText texts(seed, static_cast<std::uint64_t>(block));
        const long long count = std::min(blockCases, cases - block * blockCases);
        long long done = 0;
        while (done < count && compare(texts, mismatch))
            ++done;
        if (done < count)
        {
            // The case that differed was compared too.
            shared.compared += done + 1;
            const std::lock_guard<std::mutex> hold(shared.mismatchLock);
            // Only the first worker to get here finds stop still false and stores its text. The
            // others look at stop between blocks, so they finish the one in hand.
            if (!shared.stop.exchange(true))
                shared.firstMismatch = mismatch;
            return;
        }
        shared.compared += count;
    }
}
} // namespace

ParallelComparison::ParallelComparison(unsigned threads, std::uint64_t seed)
    : threads(std::max(threads, 1u)),
      seed(seed)
{
}

ParallelComparison::Outcome ParallelComparison::Run(long long cases, const Compare& compare) const
{
    const auto start = std::chrono::steady_clock::now();
    SharedState shared;
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back(CompareBlocks, cases, seed, std::cref(compare), std::ref(shared));
    for (std::thread& worker : workers)
        worker.join();
    Outcome outcome;
    outcome.compared = shared.compared;
    outcome.firstMismatch = shared.firstMismatch;
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}
