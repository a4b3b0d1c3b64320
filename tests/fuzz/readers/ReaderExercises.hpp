#pragma once

#include <string>
#include <vector>

namespace test {

// A reader of a file format under fuzzing: the files its mutants start from, and the exercise
// that feeds it one input and returns "" when it was handled well, else the promise it broke
// (the sanitizers catch the rest).
struct FuzzedReader {
    const char* name;
    std::vector<std::string> seedFiles;
    std::string (*exercise)(const std::string& input);
    // Mutants the suite tries; readers that write files for each one (tables, settings) try fewer.
    long suiteMutants = 1000;
};

// Every reader that takes a file the game ships or the user owns, except the skeleton and
// particle readers, which have their own.
const std::vector<FuzzedReader>& fuzzedReaders();
// Null when no reader has the name.
const FuzzedReader* findFuzzedReader(const std::string& name);

} // namespace test
