// libFuzzer entry for one file reader, chosen when the target is built: the same checks as the
// mutation test in the normal suite, guided by coverage.
#include "fuzz/readers/ReaderExercises.hpp"

#include "engine/base/Log.hpp"
#include "support/HeadlessGL.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

const test::FuzzedReader* reader = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::setStderrEnabled(false);
    reader = test::findFuzzedReader(BRAMBLO_FUZZ_READER);
    if (!reader || !test::headlessView()) {
        std::fprintf(stderr, "reader fuzzer: no reader '%s' or no headless GL\n", BRAMBLO_FUZZ_READER);
        std::abort();
    }
    // BRAMBLO_FUZZ_SEED_DIR names a corpus folder to start with the reader's seed files.
    if (const char* corpus = std::getenv("BRAMBLO_FUZZ_SEED_DIR")) {
        std::error_code ignored;
        std::filesystem::create_directories(corpus, ignored);
        for (const std::string& seed : reader->seedFiles) {
            std::filesystem::copy_file(seed,
                                       std::filesystem::path(corpus) / std::filesystem::path(seed).filename(),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = reader->exercise(std::string(reinterpret_cast<const char*>(data), size));
    if (!problem.empty()) {
        std::fprintf(stderr, "%s fuzzer: %s\n", reader->name, problem.c_str());
        std::abort();
    }
    return 0;
}
