#pragma once

#include "support/LogCapture.hpp"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace test {

// The loop the file-reader fuzz tests share. It runs `defaultMutants` mutants of the seed files
// by default; BRAMBLO_FUZZ_SECONDS runs for that long instead and BRAMBLO_FUZZ_SEED picks the
// random seed. Half the mutants are mutants of mutants, to reach deeper. `exercise` returns ""
// for a mutant handled well, else what went wrong. The result is "" or the first problem with
// the seed, the mutant's number and the mutant itself, so a failure can be replayed.
template <typename Mutator>
std::string runMutants(const std::vector<std::string>& seeds, std::uint32_t defaultSeed, long defaultMutants,
                       const std::function<std::string(const std::string&)>& exercise) {
    const char* seedText = std::getenv("BRAMBLO_FUZZ_SEED");
    const std::uint32_t seed =
        seedText ? static_cast<std::uint32_t>(std::strtoul(seedText, nullptr, 10)) : defaultSeed;
    const char* seconds = std::getenv("BRAMBLO_FUZZ_SECONDS");
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(seconds ? std::atoi(seconds) : 0);
    Mutator mutator(seed);
    LogCapture logs;
    long mutants = 0;
    for (; seconds ? std::chrono::steady_clock::now() < deadline : mutants < defaultMutants; ++mutants) {
        const std::string& base = seeds[mutator.below(seeds.size())];
        const std::string mutant = mutator.mutate(mutator.below(2) ? base : mutator.mutate(base));
        const std::string problem = exercise(mutant);
        logs.clear();
        if (!problem.empty()) {
            return problem + " (seed " + std::to_string(seed) + ", mutant " + std::to_string(mutants) +
                   "):\n" + mutant;
        }
    }
    std::cout << "checked " << mutants << " mutants from seed " << seed << "\n";
    return "";
}

} // namespace test
