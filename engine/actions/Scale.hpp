#pragma once

#include "engine/actions/Action.hpp"

namespace eng {

// Scales the target to (x, y); it is exactly there at the end.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _endX = 1.0f, _endY = 1.0f;
    float _startX = 1.0f, _startY = 1.0f;
};

// Multiplies the target's scale by (x, y).
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    // The end scale is taken when the action starts.
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

private:
    float _factorX = 1.0f, _factorY = 1.0f;
};

} // namespace eng
