/*
 * Runs the audio engine on an SDL mixer with the dummy driver and checks both what the engine
 * reports and which samples leave the mixer. Each fixture installs a backend in the shared
 * AudioEngine in SetUp and takes it out in TearDown, because a second mixer cannot open while one
 * is up. OutputMeter hooks the post-mix callback, which runs on the audio thread and shares its
 * peaks with the test thread under a mutex. The parameterised suite at the end puts the silent
 * backend and the mixer through the same calls, so that tests written against silence also hold
 * for real output.
 */
#include "AudioTestSupport.hpp"
#include "engine/audio/AudioEngine.hpp"
#include "engine/audio/SdlMixerAudioBackend.hpp"
#include "engine/audio/SilentAudioBackend.hpp"

#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <ostream>
#include <thread>

namespace {

using eng::AudioBackend;
using eng::AudioEngine;
using eng::SdlMixerAudioBackend;
using eng::SilentAudioBackend;

constexpr auto kEndTimeout = std::chrono::seconds(10);
constexpr auto kPollInterval = std::chrono::milliseconds(10);
// Well below the fixtures' peak of about 9800 and well above rounding noise.
constexpr int kAudiblePeak = 1000;

// The driver name must be in the environment before the open, as SDL reads it when audio starts. A
// failed open is recorded with its error text, but null is still returned and the caller carries
// on with it.
std::unique_ptr<AudioBackend> openDummyMixer() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<AudioBackend> mixer = SdlMixerAudioBackend::open(error);
    EXPECT_TRUE(mixer) << error;
    return mixer;
}

// Polls until the condition holds or the timeout passes; the dummy driver mixes in real time.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kEndTimeout;
    // The condition is tested before the deadline, so it runs at least once, and one that already
    // holds returns without sleeping.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

// Watches what the mixer sends to the device: the loudest sample on each side since the last reset.
class OutputMeter {
public:
    // SDL_mixer keeps a single post-mix callback, so a second meter would replace the first. As a
    // local of a test body, the meter is unhooked before TearDown removes the mixer, and no
    // callback can reach it once it is gone.
    OutputMeter() { Mix_SetPostMix(&OutputMeter::measure, this); }
    ~OutputMeter() { Mix_SetPostMix(nullptr, nullptr); }

    // True once both sides carry sound mixed after this call.
    bool hearsBothSides() {
        reset();
        // The peaks only grow after a reset, so the two sides may pass the threshold in different
        // buffers. The lock is taken inside each poll and not held during the sleep, which lets
        // the audio thread go on mixing.
        return eventually([this] {
            const std::lock_guard<std::mutex> lock(_mutex);
            return _left > kAudiblePeak && _right > kAudiblePeak;
        });
    }
    // True when the buffers mixed after this call stay silent on the sides asked for.
    bool staysSilent(bool left, bool right) {
        reset();
        // Four counted buffers plus the skipped one make five callbacks. If they do not come in
        // time, mixed is false and the method fails, so a stalled mixer is not taken for a silent
        // one.
        const bool mixed = eventually([this] {
            const std::lock_guard<std::mutex> lock(_mutex);
            return _buffers >= kBuffersToListen;
        });
        const std::lock_guard<std::mutex> lock(_mutex);
        // A side that is not asked for is ignored: staysSilent(true, false) looks at the left peak
        // alone.
        return mixed && (!left || _left == 0) && (!right || _right == 0);
    }

private:
    static constexpr int kBuffersToListen = 4;

    // The buffer being mixed now may predate the call, so it is not counted.
    void reset() {
        const std::lock_guard<std::mutex> lock(_mutex);
        _left = 0;
        _right = 0;
        _buffers = 0;
        _skip = 1;
    }

    // SDL_mixer takes a plain function here, so the meter itself travels through the user data
    // pointer.
    static void measure(void* meter, Uint8* stream, int length) {
        auto* self = static_cast<OutputMeter*>(meter);
        const std::lock_guard<std::mutex> lock(self->_mutex);
        if (self->_skip > 0) {
            --self->_skip;
            return;
        }
        // A frame is one left and one right 16-bit sample, 4 bytes together, so 4096 bytes hold
        // 1024 frames. This relies on the device running in 16-bit stereo.
        const int frames = length / static_cast<int>(2 * sizeof(Sint16));
        for (int frame = 0; frame < frames; ++frame) {
            Sint16 sample[2];
            // The stream is a byte pointer, and memcpy reads samples from it without relying on
            // alignment.
            std::memcpy(sample, stream + frame * static_cast<int>(sizeof(sample)), sizeof(sample));
            // Widening to int before abs turns -32768 into 32768, a value Sint16 cannot hold.
            self->_left = std::max(self->_left, std::abs(static_cast<int>(sample[0])));
            self->_right = std::max(self->_right, std::abs(static_cast<int>(sample[1])));
        }
        ++self->_buffers;
    }

    std::mutex _mutex;
    int _left = 0;
    int _right = 0;
    int _buffers = 0;
    int _skip = 0;
};

class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override { audio->setBackend(openDummyMixer()); }
    void TearDown() override { audio->setBackend(nullptr); }

    AudioEngine* audio = AudioEngine::getInstance();
    // Members are built before SetUp and destroyed after TearDown, so the search paths and the log
    // sink are in place for the whole life of the mixer.
    test::AudioFiles files;
};

TEST_F(SdlMixerAudioBackendTest, PlaysMusicAndAnEffectThenReportsThemStopped) {
    OutputMeter meter;
    audio->playBackgroundMusic("tone.ogg", true);
    const unsigned int effect = audio->playEffect("tone.ogg", true, 1.0f, 0.5f, 0.5f);
    // The meter hears the mix and cannot tell music from effect; the two checks below ask for each
    // one separately.
    ASSERT_TRUE(meter.hearsBothSides()) << "the mixer never mixed the sounds";
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isEffectPlaying(effect));

    audio->stopBackgroundMusic();
    audio->stopEffect(effect);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio->isEffectPlaying(effect));
    // Stopped without release, the track plays again.
    audio->playBackgroundMusic("tone.ogg", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(files.logCount("AudioEngine"), 0);
}

TEST_F(SdlMixerAudioBackendTest, SoundsThatDoNotLoopEndByThemselves) {
    audio->playBackgroundMusic("blip.ogg", false);
    const unsigned int effect = audio->playEffect("blip.ogg");
    // These checks directly follow the start, so blip.ogg has to last longer than the calls take.
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isEffectPlaying(effect));
    EXPECT_TRUE(
        eventually([&] { return !audio->isBackgroundMusicPlaying() && !audio->isEffectPlaying(effect); }));
    // A track that ended frees the channel for the next one.
    audio->playBackgroundMusic("tone.ogg", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(SdlMixerAudioBackendTest, VolumesAndPanReachTheOutputAndLastAcrossTracks) {
    OutputMeter meter;
    const unsigned int mixer = audio->playEffect("tone.ogg", true);
    EXPECT_TRUE(meter.hearsBothSides());
    audio->setEffectsVolume(0.0f);
    // Each listening call resets the peaks, so the loud buffers heard before the volume change do
    // not count against the silence.
    EXPECT_TRUE(meter.staysSilent(true, true)) << "volume 0 reaches an effect already playing";
    EXPECT_TRUE(audio->isEffectPlaying(mixer));
    audio->setEffectsVolume(1.0f);
    EXPECT_TRUE(meter.hearsBothSides()) << "the looping effect is heard again";
    audio->stopEffect(mixer);

    audio->playEffect("tone.ogg", true, 1.0f, /* pan = */ 1.0f);
    // The right side may carry sound here, so only the left one is checked.
    EXPECT_TRUE(meter.staysSilent(true, false)) << "panned fully right";
    audio->stopAllEffects();

    // The volume is set while no track is playing, so it has to be remembered and applied when the
    // next one starts.
    audio->setBackgroundMusicVolume(0.0f);
    audio->playBackgroundMusic("tone.ogg", true);
    EXPECT_TRUE(meter.staysSilent(true, true));
    audio->stopBackgroundMusic();
    audio->playBackgroundMusic("blip.ogg", true);
    EXPECT_TRUE(meter.staysSilent(true, true)) << "the music volume outlasts a change of track";
    audio->setBackgroundMusicVolume(1.0f);
    EXPECT_TRUE(meter.hearsBothSides());
}

TEST_F(SdlMixerAudioBackendTest, FilesThatCannotPlayAreLoggedOnce) {
    const unsigned int broken = audio->playEffect("broken.ogg");
    audio->playEffect("broken.ogg");
    audio->playBackgroundMusic("missing.ogg", true);
    audio->preloadBackgroundMusic("missing.ogg");
    // Even an effect whose file cannot play gets a nonzero id, which can be passed to
    // isEffectPlaying like any other.
    EXPECT_NE(broken, 0u);
    EXPECT_FALSE(audio->isEffectPlaying(broken));
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(files.logCount("broken.ogg"), 1);
    // Playing and preloading the same missing track share one report.
    EXPECT_EQ(files.logCount("missing.ogg"), 1);
}

TEST_F(SdlMixerAudioBackendTest, VoicesGrowPastTheFirstPoolAndOnlyOneMixerOpens) {
    std::vector<unsigned int> effects;
    for (int count = 0; count < 40; ++count) {
        effects.push_back(audio->playEffect("tone.ogg", true));
    }
    // The check waits until all forty have started, so a late start that took the voice of an
    // earlier one would show.
    for (const unsigned int effect : effects) {
        EXPECT_TRUE(audio->isEffectPlaying(effect)) << effect;
    }
    std::string error;
    // The fixture's mixer is still open at this point, so a second open must return null and give
    // a reason.
    EXPECT_FALSE(SdlMixerAudioBackend::open(error));
    EXPECT_FALSE(error.empty());
}

// The same calls give the same answers on both backends.
struct BackendCase {
    const char* name;
    // A function rather than a ready backend, so the mixer opens in SetUp of its own test and not
    // while the parameter list is being built.
    std::function<std::unique_ptr<AudioBackend>()> open;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BackendCase.
void PrintTo(const BackendCase& backend, std::ostream* out) {
    *out << backend.name;
}

class BackendSemantics : public ::testing::TestWithParam<BackendCase> {
protected:
    void SetUp() override { audio->setBackend(GetParam().open()); }
    void TearDown() override { audio->setBackend(nullptr); }

    AudioEngine* audio = AudioEngine::getInstance();
    test::AudioFiles files;
};

TEST_P(BackendSemantics, MusicPausesResumesAndKeepsItsTrackUntilStopped) {
    audio->playBackgroundMusic("tone.ogg", true);
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("blip.ogg", false);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << "the paused track keeps the channel";
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // True releases the track as well as stopping it, so the resume that follows has nothing to
    // bring back.
    audio->stopBackgroundMusic(true);
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("tone.ogg", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << "a released track loads again";
}

TEST_P(BackendSemantics, EffectsPauseStopAndUnloadAlike) {
    const unsigned int first = audio->playEffect("tone.ogg", true);
    const unsigned int second = audio->playEffect("blip.ogg", true);
    audio->pauseAllEffects();
    // The pause reaches only effects that exist when it is called, so one started afterwards plays
    // at once.
    const unsigned int third = audio->playEffect("tone.ogg", true);
    EXPECT_FALSE(audio->isEffectPlaying(first));
    EXPECT_TRUE(audio->isEffectPlaying(third));
    // The effect is stopped while paused, and resuming all effects must not revive it.
    audio->stopEffect(second);
    audio->resumeAllEffects();
    EXPECT_TRUE(audio->isEffectPlaying(first));
    EXPECT_FALSE(audio->isEffectPlaying(second));

    audio->setEffectsVolume(0.0f);
    EXPECT_TRUE(audio->isEffectPlaying(first)) << "volume 0 does not stop a looping effect";
    // Unloading a file stops every effect that plays it, here both first and third.
    audio->unloadEffect("tone.ogg");
    EXPECT_FALSE(audio->isEffectPlaying(first));
    EXPECT_FALSE(audio->isEffectPlaying(third));
    const unsigned int again = audio->playEffect("tone.ogg", true);
    EXPECT_TRUE(audio->isEffectPlaying(again)) << "an unloaded file loads again";
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(again));
    EXPECT_FALSE(audio->isEffectPlaying(audio->playEffect("missing.ogg", true)));
}

// The last argument names each run after its backend; GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Backends, BackendSemantics,
                         ::testing::Values(BackendCase{"Silent",
                                                       [] { return std::make_unique<SilentAudioBackend>(); }},
                                           BackendCase{"SdlMixer", openDummyMixer}),
                         [](const ::testing::TestParamInfo<BackendCase>& info) { return info.param.name; });

} // namespace
