#pragma once

#include "engine/base/Vec2.hpp"
#include "engine/skeleton/BoneData.hpp"

namespace eng {

// A bone of a live skeleton: its local pose (setup plus what animations apply) and the world
// transform computed from it. World here means skeleton space, which is the skeleton node's own
// space: y-up, points, angles counter-clockwise.
class Bone {
public:
    // Both borrowed: the data outlives the skeleton, the parent is an earlier bone of it.
    Bone(const BoneData& data, Bone* parent);

    const BoneData& getData() const { return *_data; }
    Bone* getParent() const { return _parent; }

    void setToSetupPose();
    // Needs the parent's world transform to be current (bones are updated parents first).
    void updateWorldTransform();
    // The same from a pose constraints chose instead of the local pose; that pose becomes the
    // applied one.
    void updateWorldTransformWith(float x, float y, float rotation, float scaleX, float scaleY, float shearX,
                                  float shearY);
    // The world transform again from the applied pose (after the parent's changed).
    void updateWorldTransformFromApplied() {
        updateWorldTransformWith(_applied.x, _applied.y, _applied.rotation, _applied.scaleX, _applied.scaleY,
                                 _applied.shearX, _applied.shearY);
    }
    // Sets the applied pose to what gives the current world transform under the parent's, after a
    // constraint changed the world transform directly.
    void updateAppliedTransform();

    float getX() const { return _x; }
    float getY() const { return _y; }
    float getRotation() const { return _rotation; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    float getShearX() const { return _shearX; }
    float getShearY() const { return _shearY; }
    void setX(float x) { _x = x; }
    void setY(float y) { _y = y; }
    void setRotation(float degrees) { _rotation = degrees; }
    void setScaleX(float scale) { _scaleX = scale; }
    void setScaleY(float scale) { _scaleY = scale; }
    void setShearX(float degrees) { _shearX = degrees; }
    void setShearY(float degrees) { _shearY = degrees; }

    // The pose the world transform was last computed from: the local pose, or what a constraint
    // made of it.
    struct AppliedPose {
        float x, y, rotation, scaleX, scaleY, shearX, shearY;
    };
    const AppliedPose& getApplied() const { return _applied; }

    // World transform: (a, c) is the world direction of the local x axis, (b, d) of the y axis.
    float getA() const { return _a; }
    float getB() const { return _b; }
    float getC() const { return _c; }
    float getD() const { return _d; }
    float getWorldX() const { return _worldX; }
    float getWorldY() const { return _worldY; }
    Vec2 getWorldPosition() const { return {_worldX, _worldY}; }
    // Direction of the local x axis in skeleton space, degrees counter-clockwise.
    float getWorldRotationX() const;
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    // A point of the bone's space in skeleton space, and back.
    Vec2 localToWorld(float x, float y) const {
        return {_a * x + _b * y + _worldX, _c * x + _d * y + _worldY};
    }
    Vec2 worldToLocal(float x, float y) const;
    // For constraints that move the world transform directly.
    void setWorldAxes(float a, float b, float c, float d) {
        _a = a;
        _b = b;
        _c = c;
        _d = d;
    }
    void setWorldPosition(float x, float y) {
        _worldX = x;
        _worldY = y;
    }
    // Turns the world axes by the angle (degrees counter-clockwise).
    void rotateWorld(float degrees);

    // An inactive bone (skin-scoped, its skin not active) hides its slots from drawing and bounds.
    bool isActive() const { return _active; }
    void setActive(bool active) { _active = active; }

private:
    const BoneData* _data;
    Bone* _parent;
    bool _active = true;
    float _x = 0.0f;
    float _y = 0.0f;
    float _rotation = 0.0f;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _shearX = 0.0f;
    float _shearY = 0.0f;
    AppliedPose _applied{0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f};
    float _a = 1.0f;
    float _b = 0.0f;
    float _c = 0.0f;
    float _d = 1.0f;
    float _worldX = 0.0f;
    float _worldY = 0.0f;
};

} // namespace eng
