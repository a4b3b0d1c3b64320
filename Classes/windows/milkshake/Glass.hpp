#pragma once

#include "engine/scene/Sprite.hpp"

#include <string>

// The copy of a cup that the player drags from the shelf to the stage: the cup's shadow (its
// body), middle and top pictures at half size, one over the other.
class Glass : public eng::Sprite {
public:
    static constexpr float kPartScale = 0.5f;
    static constexpr int kTopZOrder = 3;
    static constexpr int kMidZOrder = 2;
    static constexpr int kShadowZOrder = 0;

    // Autoreleased; null when it cannot be made.
    static Glass* createGlassWithType(int tag);
    // Shows the cup of a tag 401..409; any other tag keeps the pictures shown before.
    void refreschGlassSpWithTag(int tag);

    const std::string& getTopPicture() const { return _topName; }
    const std::string& getMidPicture() const { return _midName; }
    const std::string& getShadowPicture() const { return _shadowName; }

private:
    // The part's sprite shows the picture, made on first use.
    void showPart(eng::Sprite*& part, const std::string& picture, int zOrder);

    std::string _topName;
    std::string _midName;
    std::string _shadowName;
    eng::Sprite* _topSp = nullptr;
    eng::Sprite* _midSp = nullptr;
    eng::Sprite* _shadowSp = nullptr;
};
