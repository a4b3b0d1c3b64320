/*
 * Damages copies of four particle effect files and expects the exercise routine to find no problem
 * with them. The routine reports a problem as text, so an empty string means success. Each mutant
 * starts as a copy of a text and takes one to four random edits, from raw byte damage to swaps
 * that put an odd value inside intact markup. The edits draw from one generator, so a mutant
 * depends on the draws before it as well as on the seed. The untouched files are exercised first,
 * which gives the mutants a known good start.
 */
#include "ParticleFileExercise.hpp"

#include "support/LogCapture.hpp"
#include "support/MutationRun.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A short run by default; BRAMBLO_FUZZ_SECONDS runs for that long instead, BRAMBLO_FUZZ_SEED picks
// another sequence of mutants. The same seed always gives the same mutants.
constexpr int kDefaultMutants = 3000;
constexpr std::uint32_t kDefaultSeed = 20240601;
// Edits build on each other within one mutant, for example a truncated file that then gains a new
// key.
constexpr int kMaxStackedMutations = 4;
// Erased and duplicated spans are 1 to 24 bytes long, or shorter when they reach the end of the
// text.
constexpr std::size_t kMaxSpan = 24;

// Used by insertKey, which wraps the value in a real element even for keys that normally hold
// text, such as textureFileName.
const char* const kEffectKeys[] = {"emitterType",
                                   "maxParticles",
                                   "duration",
                                   "particleLifespan",
                                   "particleLifespanVariance",
                                   "angle",
                                   "angleVariance",
                                   "sourcePositionVariancex",
                                   "sourcePositionVariancey",
                                   "startParticleSize",
                                   "startParticleSizeVariance",
                                   "finishParticleSize",
                                   "finishParticleSizeVariance",
                                   "rotationStart",
                                   "rotationStartVariance",
                                   "rotationEnd",
                                   "rotationEndVariance",
                                   "startColorRed",
                                   "startColorAlpha",
                                   "startColorVarianceGreen",
                                   "finishColorBlue",
                                   "finishColorVarianceAlpha",
                                   "blendFuncSource",
                                   "blendFuncDestination",
                                   "textureFileName",
                                   "textureImageData",
                                   "yCoordFlipped",
                                   "gravityx",
                                   "gravityy",
                                   "speed",
                                   "speedVariance",
                                   "radialAcceleration",
                                   "radialAccelVariance",
                                   "tangentialAcceleration",
                                   "tangentialAccelVariance",
                                   "rotationIsDir",
                                   "maxRadius",
                                   "maxRadiusVariance",
                                   "minRadius",
                                   "minRadiusVariance",
                                   "rotatePerSecond",
                                   "rotatePerSecondVariance"};

// Kept as text because they are spliced into the XML. 3.4e38 still fits a float while 1e39 does
// not, 2147483648 is one above the 32-bit signed range and -2147483649 one below it, and the row
// of twenty nines exceeds 64 bits. The empty, padded, hexadecimal and alphabetic entries test the
// number parsing itself.
const char* const kOddNumbers[] = {"-1",     "0",    "1",          "-0",          "1e-30",
                                   "0.0001", "1e39", "-1e39",      "3.4e38",      "nan",
                                   "inf",    "-inf", "2147483648", "-2147483649", "99999999999999999999",
                                   "",       " 12 ", "255",        "771",         "1e6",
                                   "-1e6",   "0x10", "abc"};

// Whole elements, so a key can be followed by a value of a kind its reader does not expect.
const char* const kOddValues[] = {"<dict/>",          "<array><real>1</real></array>", "<true/>",
                                  "<false/>",         "<string>H4sI</string>",         "<data>AAAA</data>",
                                  "<date>2020</date>"};

// Holds a zero byte in the middle, so its length must come from sizeof and not from strlen. The
// array also ends in the literal's own terminator, which setByte leaves out by subtracting one.
const char kInterestingBytes[] = "<>/\"&;=-.e0123456789 \n\t\x00\xff";

// A file that cannot be opened gives an empty string, which the test rejects before any mutation.
std::string readFixture(const std::string& name) {
    std::ifstream file(std::string(BRAMBLO_PARTICLE_FIXTURES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Deterministic on every platform: it draws raw words from mt19937, whose sequence the standard fixes.
class EffectMutator {
public:
    explicit EffectMutator(std::uint32_t seed) : _random(seed) {}

    // Taking the text by value leaves the caller's seed intact. An early edit may empty the text,
    // so each later edit must cope with having nothing to change.
    std::string mutate(std::string text) {
        const int mutations = 1 + static_cast<int>(below(kMaxStackedMutations));
        for (int i = 0; i < mutations; ++i) {
            mutateOnce(text);
        }
        return text;
    }

    // Gives a number from 0 to bound - 1. A zero bound returns 0 without drawing, as the modulo
    // would divide by zero. Standard distributions are avoided because their results may differ
    // between libraries.
    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : _random() % bound; }

private:
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) { return items[below(N)]; }

    // Draws 0 to 8, and 8 falls to the default branch. A new kind of edit needs a larger bound
    // here as well as its own case, and it changes the mutants that a given seed produces.
    void mutateOnce(std::string& text) {
        switch (below(9)) {
        case 0:
            flipBit(text);
            break;
        case 1:
            setByte(text);
            break;
        case 2:
            eraseSpan(text);
            break;
        case 3:
            duplicateSpan(text);
            break;
        case 4:
            // The extra one lets the cut fall anywhere from an empty text to the full length.
            text.resize(below(text.size() + 1));
            break;
        case 5:
            replaceElementText(text, pick(kOddNumbers));
            break;
        case 6:
            replaceValue(text);
            break;
        case 7:
            insertKey(text);
            break;
        default:
            corruptTextureData(text);
            break;
        }
    }

    void flipBit(std::string& text) {
        if (!text.empty()) {
            // Exactly one bit changes: flipping bit 0 turns '1' (0x31) into '0' (0x30).
            text[below(text.size())] ^= static_cast<char>(1u << below(8));
        }
    }
    void setByte(std::string& text) {
        if (!text.empty()) {
            text[below(text.size())] = kInterestingBytes[below(sizeof kInterestingBytes - 1)];
        }
    }
    void eraseSpan(std::string& text) {
        if (!text.empty()) {
            // The start is inside the text, as erase requires, and erase clips a count that runs
            // past the end.
            text.erase(below(text.size()), 1 + below(kMaxSpan));
        }
    }
    void duplicateSpan(std::string& text) {
        if (!text.empty()) {
            // The span is copied before the insert, so the target may lie inside the span itself
            // or at the very end of the text.
            const std::string span = text.substr(below(text.size()), 1 + below(kMaxSpan));
            text.insert(below(text.size() + 1), span);
        }
    }
    // The text of a random <real>, <integer> or <string> element.
    void replaceElementText(std::string& text, const std::string& replacement) {
        const std::size_t open = findNthValueStart(text);
        if (open == std::string::npos) {
            return;
        }
        // The text runs up to the next '<'. An empty element has close equal to open, so the
        // replacement is simply inserted.
        const std::size_t close = text.find('<', open);
        if (close != std::string::npos) {
            text.replace(open, close - open, replacement);
        }
    }
    void replaceValue(std::string& text) {
        const std::size_t start = findNthValueStart(text);
        if (start == std::string::npos) {
            return;
        }
        // Widens the range from the value to its whole element. In <real>2</real> the value starts
        // at 6, the search back from 5 finds the tag at 0, and the closing '>' is at 13, so 14
        // characters are replaced. If no "</" follows, the outer find starts at npos and yields
        // npos too.
        const std::size_t tagStart = text.rfind('<', start - 1);
        const std::size_t end = text.find('>', text.find("</", start));
        if (tagStart != std::string::npos && end != std::string::npos) {
            text.replace(tagStart, end + 1 - tagStart, pick(kOddValues));
        }
    }
    void insertKey(std::string& text) {
        const std::size_t dict = text.find("<dict>");
        if (dict != std::string::npos) {
            const std::string entry =
                std::string("<key>") + pick(kEffectKeys) + "</key><real>" + pick(kOddNumbers) + "</real>";
            // The 6 is the length of "<dict>", so the new entry comes first in the dictionary. The
            // key may then occur twice.
            text.insert(dict + 6, entry);
        }
    }
    void corruptTextureData(std::string& text) {
        // A failed search hands npos on to the next step, so the single test below covers all
        // three.
        const std::size_t key = text.find("textureImageData");
        const std::size_t start = key == std::string::npos ? key : text.find("<string>", key);
        const std::size_t end = start == std::string::npos ? start : text.find("</string>", start);
        // An empty string element has no character to change; going on would overwrite the '<' of
        // its closing tag.
        if (end == std::string::npos || end <= start + 8) {
            return;
        }
        const std::size_t at = start + 8 + below(end - start - 8);
        // Thirteen characters that may occur in base64 text, line break included, so the damage
        // reaches the decoding and not the XML.
        text[at] = "ABCxyz019+/=\n"[below(13)];
    }
    std::size_t findNthValueStart(const std::string& text) {
        std::vector<std::size_t> starts;
        for (const char* tag : {"<real>", "<integer>", "<string>"}) {
            // Offsets point just past the opening tag and are grouped by tag, not by place in the
            // file, which is harmless as one is drawn at random. With no such tag the result is
            // npos and the callers leave the text alone.
            for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
                starts.push_back(at + std::string(tag).size());
            }
        }
        return starts.empty() ? std::string::npos : starts[below(starts.size())];
    }

    std::mt19937 _random;
};

// Mutants of the fixtures must be refused cleanly or read into sane effects: no crash, no
// sanitizer report, no number or particle escaping its bounds.
TEST(ParticleFileFuzz, MutatedEffectFilesAreRefusedOrReadSafely) {
    const std::vector<std::string> seeds = {readFixture("burst.plist"), readFixture("embedded.plist"),
                                            readFixture("swirl.plist"), readFixture("ring.plist")};
    // A fixture that is missing or already fails stops the test here, before its mutants could
    // blur the cause.
    for (const std::string& seed : seeds) {
        ASSERT_FALSE(seed.empty());
        ASSERT_EQ(test::ParticleFileExercise::run(seed), "");
    }
    EXPECT_EQ(test::runMutants<EffectMutator>(seeds, kDefaultSeed, kDefaultMutants,
                                              test::ParticleFileExercise::run),
              "");
}

} // namespace
