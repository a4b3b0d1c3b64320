#include "fuzz/readers/ReaderExercises.hpp"

#include "support/ByteMutator.hpp"
#include "support/HeadlessGL.hpp"
#include "support/MutationRun.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// A short run by default; BRAMBLO_FUZZ_SECONDS runs each reader for that long instead and
// BRAMBLO_FUZZ_SEED picks another sequence of mutants.
constexpr std::uint32_t kDefaultSeed = 20261224;

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

namespace test {
void PrintTo(const FuzzedReader& reader, std::ostream* out) {
    *out << reader.name;
}
} // namespace test

namespace {

class ReaderFileFuzz : public test::HeadlessGLTest,
                       public ::testing::WithParamInterface<test::FuzzedReader> {};

// Mutants of each reader's seed files are refused with a log line or read into something the game
// can use: no crash, no sanitizer report, no broken promise.
TEST_P(ReaderFileFuzz, MutatedFilesAreRefusedOrReadSafely) {
    const test::FuzzedReader& reader = GetParam();
    std::vector<std::string> seeds;
    for (const std::string& path : reader.seedFiles) {
        seeds.push_back(readFile(path));
        ASSERT_FALSE(seeds.back().empty()) << path;
        ASSERT_EQ(reader.exercise(seeds.back()), "") << path;
    }
    EXPECT_EQ(test::runMutants<test::ByteMutator>(seeds, kDefaultSeed, reader.suiteMutants, reader.exercise),
              "");
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderFileFuzz, ::testing::ValuesIn(test::fuzzedReaders()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
