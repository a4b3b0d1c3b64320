// libFuzzer entry for skeleton JSON, binary skeletons and text atlases: the same checks as the mutation test in the
// normal suite, guided by coverage.
#include "fuzz/skeleton/SkeletonExercise.hpp"

#include "engine/base/Log.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::setStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem =
        test::SkeletonExercise::run(std::string(reinterpret_cast<const char*>(data), size));
    if (!problem.empty()) {
        std::fprintf(stderr, "skeleton loader fuzzer: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
