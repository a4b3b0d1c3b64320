// libFuzzer entry for effect files: the same checks as the mutation test, guided by coverage.
#include "ParticleFileExercise.hpp"

#include "engine/base/Log.hpp"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::setStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem =
        test::ParticleFileExercise::run(std::string(reinterpret_cast<const char*>(data), size));
    if (!problem.empty()) {
        std::fprintf(stderr, "effect file fuzzer: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
