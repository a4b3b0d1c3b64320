#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/SpriteFrame.hpp"

#include <string>
#include <vector>

namespace eng {

// A frame-by-frame animation: sprite frames, each shown for its delay units times the delay per
// unit (seconds), played `loops` times.
class Animation : public Ref {
public:
    struct Frame {
        RefPtr<SpriteFrame> spriteFrame;
        float delayUnits = 1.0f;
    };

    // Autoreleased.
    static Animation* create();
    // One delay unit per frame; null frames are skipped. Autoreleased.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops = 1);

    // Retains the frame; null is ignored.
    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1.0f);
    // The frame of that name in the sprite-frame cache; a missing name is logged and skipped.
    void addSpriteFrameWithName(const std::string& name);
    const std::vector<Frame>& getFrames() const { return _frames; }

    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    float getTotalDelayUnits() const { return _totalDelayUnits; }
    // One loop, in seconds.
    float getDuration() const { return _totalDelayUnits * _delayPerUnit; }
    void setLoops(unsigned int loops) { _loops = loops; }
    unsigned int getLoops() const { return _loops; }
    // Whether the sprite gets its frame from before the animation back when the animation stops.
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }

protected:
    Animation() = default;

private:
    std::vector<Frame> _frames;
    float _delayPerUnit = 0.0f;
    float _totalDelayUnits = 0.0f;
    unsigned int _loops = 1;
    bool _restoreOriginalFrame = false;
};

} // namespace eng
