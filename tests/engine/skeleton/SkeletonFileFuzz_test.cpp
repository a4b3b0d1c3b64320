/*
 * Feeds randomly damaged skeleton and atlas files to the runtime and expects each to be refused or
 * played without trouble. The fixtures are loaded first and must pass undamaged; then runMutants,
 * given the mutator type, a seed and a count, drives the exercise function with altered copies.
 * The mutator stacks a few edits on each copy, some on raw bytes and some aimed at numbers, values
 * and keys, so that part of the input stays well formed enough to get past the parser.
 */
#include "fuzz/skeleton/SkeletonExercise.hpp"

#include "skeleton/SkeletonFixtures.hpp"
#include "support/LogCapture.hpp"
#include "support/MutationRun.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// A short run by default; BRAMBLO_FUZZ_SECONDS runs for that long instead and BRAMBLO_FUZZ_SEED
// picks another sequence of mutants. The same seed always gives the same mutants.
constexpr long kDefaultMutants = 2500;
constexpr std::uint32_t kDefaultSeed = 20241223;
// Few and short edits leave most of a file intact, so many mutants still reach the code behind the
// parser.
constexpr std::size_t kMaxStackedMutations = 4;
constexpr std::size_t kMaxSpan = 32;

// Text and binary files go through the same mutator. Edits aimed at numbers, values or keys do
// nothing where a file has no matching character.
const char* const kFixtures[] = {"pose.json",         "timelines38.json", "timelines4.json", "events.json",
                                 "bounds.json",       "constraints.json", "meshes.json",     "draw.json",
                                 "critter.json",      "component.json",   "meshes.atlas",    "draw.atlas",
                                 "constraints4.json", "attach.json",      "rig4.json",       "rig42.skel",
                                 "rig38.skel"};

// Values at the edges of number types, such as 2147483648, one more than a 32-bit signed integer
// holds, and 1e300, which fits a double but not a float. The last two are not valid JSON numbers.
const char* const kOddNumbers[] = {"-1",
                                   "0",
                                   "-0",
                                   "1e-30",
                                   "3.4e38",
                                   "-3.4e39",
                                   "1e300",
                                   "2147483648",
                                   "-2147483649",
                                   "65536",
                                   "0.5",
                                   "7",
                                   "99999999999999999999",
                                   "1e",
                                   "--1"};

// Each is well-formed JSON, so a mutant using one gets past the parser more often and tests the
// checks on type and length instead.
const char* const kOddValues[] = {
    "null",      "true",          "[]", "{}",   "\"\"",         "\"stepped\"",    "\"zz\"", "[1, 2, 3]",
    "[[[[1]]]]", "{\"name\": 1}", "-1", "1e38", "\"ffffffff\"", "[0.25, 0, 0.75]"};

const char* const kKeys[] = {"parent",    "bones",     "slots",     "skins",  "vertices",   "vertexCount",
                             "uvs",       "triangles", "hull",      "curve",  "c2",         "c3",
                             "time",      "offset",    "offsets",   "slot",   "attachment", "name",
                             "type",      "skin",      "transform", "deform", "spine",      "rotate",
                             "translate", "value",     "angle",     "color",  "light",      "events",
                             "drawOrder", "rgba2",     "path"};

// One of these characters is a zero byte, so the length has to come from sizeof, less one for the
// closing terminator; strlen would stop at the zero.
const char kInterestingBytes[] = "{}[]\",:-.e0123456789 \n\t\x00\xff";

// Deterministic everywhere: it draws raw words from mt19937, whose sequence the standard fixes.
class JsonMutator {
public:
    explicit JsonMutator(std::uint32_t seed) : _random(seed) {}

    // Works on its own copy, so the seed text stays whole for later mutants. Makes one to four
    // edits, each applied to the result of the one before.
    std::string mutate(std::string text) {
        const std::size_t count = 1 + below(kMaxStackedMutations);
        for (std::size_t i = 0; i < count; ++i) {
            mutateOnce(text);
        }
        return text;
    }

    // Gives a value from 0 to bound - 1. A bound of zero gives 0 without drawing a word. Standard
    // distributions are not used because their results may differ between libraries for the same
    // seed.
    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : _random() % bound; }

private:
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) { return items[below(N)]; }

    void mutateOnce(std::string& text) {
        // An earlier edit may have cut everything away, and the cases below need at least one
        // character to index.
        if (text.empty()) {
            text = pick(kOddValues);
            return;
        }
        switch (below(8)) {
        case 0:
            // Flips a single bit, so the length stays the same.
            text[below(text.size())] ^= static_cast<char>(1u << below(8));
            break;
        case 1:
            text[below(text.size())] = kInterestingBytes[below(sizeof kInterestingBytes - 1)];
            break;
        case 2:
            // The start is always inside the text, and erase stops at its end if the span is
            // longer than what is left.
            text.erase(below(text.size()), 1 + below(kMaxSpan));
            break;
        case 3:
            // Copies up to 32 characters to another place. The extra 1 in the bound lets the copy
            // land after the last character.
            text.insert(below(text.size() + 1), text.substr(below(text.size()), 1 + below(kMaxSpan)));
            break;
        case 4:
            // Cuts to any length from zero up to the present one, so the text may become empty or
            // stay as it is.
            text.resize(below(text.size() + 1));
            break;
        case 5:
            replaceNumber(text);
            break;
        case 6:
            replaceValue(text);
            break;
        default:
            insertKey(text);
            break;
        }
    }

    // Positions where something of the wanted kind starts.
    std::vector<std::size_t> find(const std::string& text, bool (*starts)(const std::string&, std::size_t)) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (starts(text, i)) {
                found.push_back(i);
            }
        }
        return found;
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    // "12.5" has one start, since the 2 follows a digit and the 5 follows a point. "-12" has two,
    // the sign and the 1, so a replacement may keep the sign. Digits in names, as in "c2", count
    // as well.
    static bool numberStart(const std::string& t, std::size_t i) {
        return (isDigit(t[i]) || t[i] == '-') && (i == 0 || !(isDigit(t[i - 1]) || t[i - 1] == '.'));
    }
    static bool valueStart(const std::string& t, std::size_t i) { return t[i] == ':'; }
    static bool objectStart(const std::string& t, std::size_t i) { return t[i] == '{'; }

    void replaceNumber(std::string& text) {
        const auto starts = find(text, numberStart);
        if (starts.empty()) {
            return;
        }
        const std::size_t at = starts[below(starts.size())];
        // Starting one past the first character takes in a leading minus. A signed exponent ends
        // the scan: in "1e-5" only "1e" is replaced and "-5" stays.
        std::size_t end = at + 1;
        while (end < text.size() && (isDigit(text[end]) || text[end] == '.' || text[end] == 'e')) {
            ++end;
        }
        text.replace(at, end - at, pick(kOddNumbers));
    }
    void replaceValue(std::string& text) {
        const auto starts = find(text, valueStart);
        if (starts.empty()) {
            return;
        }
        const std::size_t at = starts[below(starts.size())] + 1;
        // Stops at the first comma, brace or line end without matching brackets, so "[1, 2]" loses
        // only "[1" and the leftover "2]" breaks the structure. If none follows, the rest of the
        // text is replaced.
        const std::size_t end = text.find_first_of(",}\n", at);
        text.replace(at, (end == std::string::npos ? text.size() : end) - at,
                     std::string(" ") + pick(kOddValues));
    }
    void insertKey(std::string& text) {
        const auto starts = find(text, objectStart);
        if (starts.empty()) {
            return;
        }
        // Placed right after the brace: {"time": 1} may become {"slot": 7, "time": 1}. The key may
        // repeat one already there, and in an empty object the comma is left trailing.
        text.insert(starts[below(starts.size())] + 1,
                    std::string("\"") + pick(kKeys) +
                        "\": " + (below(2) ? pick(kOddValues) : pick(kOddNumbers)) + ", ");
    }

    // All choices draw from this one generator, so adding or removing a draw anywhere changes
    // every later mutant of the same seed.
    std::mt19937 _random;
};

// Mutants of the fixtures must be refused with a log line or read into data the runtime can play,
// pose, hit-test and draw from: no crash, no sanitizer report, no broken invariant.
TEST(SkeletonFileFuzz, MutatedSkeletonsAndAtlasesAreRefusedOrPlayedSafely) {
    std::vector<std::string> seeds;
    for (const char* name : kFixtures) {
        seeds.push_back(test::readFixture(name));
        ASSERT_FALSE(seeds.back().empty()) << name;
    }
    {
        test::LogCapture logs;
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            // An empty string means success. Undamaged fixtures must pass first, so that a failure
            // further down can be put down to a mutation.
            ASSERT_EQ(test::SkeletonExercise::run(seeds[i]), "") << kFixtures[i];
        }
    }
    EXPECT_EQ(
        test::runMutants<JsonMutator>(seeds, kDefaultSeed, kDefaultMutants, test::SkeletonExercise::run), "");
}

} // namespace
