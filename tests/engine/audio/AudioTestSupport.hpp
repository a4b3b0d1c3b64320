#pragma once

#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/SilentAudioBackend.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"
#include "support/TempDir.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace test {

// Search paths that hold the generated OGG fixtures and a scratch folder with a broken one
// ("broken.ogg"), and the log lines written meanwhile; both are restored at scope end.
class AudioFiles {
public:
    AudioFiles() : _savedSearchPaths(eng::FileUtils::getInstance()->getSearchPaths()) {
        std::ofstream(_scratch.path() + "/broken.ogg", std::ios::binary) << "RIFF, but not a sound at all";
        eng::FileUtils::getInstance()->setSearchPaths({BRAMBLO_AUDIO_FIXTURES, _scratch.path()});
        eng::Log::setSink([this](const std::string& line) { _logLines.push_back(line); });
    }
    ~AudioFiles() {
        eng::Log::setSink(nullptr);
        eng::FileUtils::getInstance()->setSearchPaths(_savedSearchPaths);
    }
    AudioFiles(const AudioFiles&) = delete;
    AudioFiles& operator=(const AudioFiles&) = delete;

    // How many log lines contain the text.
    int logCount(const std::string& text) const {
        int count = 0;
        for (const std::string& line : _logLines) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

private:
    std::vector<std::string> _savedSearchPaths;
    TempDir _scratch;
    std::vector<std::string> _logLines;
};

// The engine on a fresh silent backend, with the fixture files in reach.
class SilentAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<eng::SilentAudioBackend>();
        silent = backend.get();
        audio->setBackend(std::move(backend));
    }

    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    eng::SilentAudioBackend* silent = nullptr;
    AudioFiles files;
};

} // namespace test
