#pragma once

#include "SceneManager.hpp"
#include "engine/base/Vec2.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "platform/SoundManage.hpp"
#include "support/Storyboard.hpp"

#include <string>

namespace test {

// A milkshake step shown by the scene flow as a child reaches it (with the menu overlay's atlas
// loaded as at start-up), played with one finger.
class MilkshakeStepFixture : public StoryboardFixture {
protected:
    static constexpr int kFramesPerSecond = 60;
    static constexpr RES_SOUND_ID kSoundWellDone = 37;

    void showStep(int scene) {
        SoundManage::getInstance()->setSoundOn(true);
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("UI/Menu/menu.plist");
        SceneManager::getInstance()->showScene(scene);
        step();
        mark = audio->mark();
    }

    // Puts the finger down and moves it in steps of at most 20 points, one a frame; the finger
    // stays down at the end.
    eng::Vec2 drag(const eng::Vec2& from, const eng::Vec2& to) {
        down(from.x, from.y);
        step();
        return moveTo(from, to);
    }

    eng::Vec2 moveTo(eng::Vec2 at, const eng::Vec2& to) {
        while (at.distance(to) > 0.5f) {
            const eng::Vec2 way = to - at;
            at = way.length() > 20.0f ? at + way.getNormalized() * 20.0f : to;
            move(at.x, at.y);
            step();
        }
        return at;
    }

    void tap(const eng::Vec2& at) {
        down(at.x, at.y);
        step();
        up(at.x, at.y);
        step();
    }

    // Effects of that sound id started since the step was shown.
    std::size_t played(RES_SOUND_ID id) const {
        const std::string file = SoundMapping::getSoundPath(id);
        std::size_t count = 0;
        for (const std::string& name : audio->effectsPlayedSince(mark)) {
            count += name.find(file) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::size_t wellDones() const { return played(kSoundWellDone); }

    std::size_t mark = 0;
};

} // namespace test
