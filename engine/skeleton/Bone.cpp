/*
 * Computes a bone's world axes and position from a local pose and its parent's world transform,
 * and can work back from a changed world transform to a pose. A forward update records the pose it
 * used as the applied one, so the result can be rebuilt after the parent moves. Parents have to be
 * updated before their children, because their stored axes are read directly. Turning the world
 * axes leaves the applied pose as it was until it is recomputed.
 */
#include "engine/skeleton/Bone.hpp"

#include "engine/skeleton/SkeletonMath.hpp"

#include <cmath>

namespace eng {

namespace {
// Column-major 2x2: (a, c) first column, (b, d) second.
struct Matrix2 {
    // Brace initializers list the matrix row by row: a, b, then c, d.
    float a, b, c, d;

    Matrix2 operator*(const Matrix2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d};
    }
    float determinant() const { return a * d - b * c; }
};

// The parent's axes with its rotation taken out: the x axis lies along +x. Mirroring (a negative
// determinant) is taken out by flipping the y axis.
Matrix2 withoutRotationOrReflection(const Matrix2& parent) {
    const float angle = std::atan2(parent.c, parent.a);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // Turns both axes back by the parent's angle, so c becomes 0 while scale and shear stay. A
    // parent turned 90 degrees at scale 2, (0, -2, 2, 0), becomes (2, 0, 0, 2).
    Matrix2 unturned{cosine * parent.a + sine * parent.c, cosine * parent.b + sine * parent.d,
                     -sine * parent.a + cosine * parent.c, -sine * parent.b + cosine * parent.d};
    if (unturned.determinant() < 0.0f) {
        unturned.b = -unturned.b;
        unturned.d = -unturned.d;
    }
    return unturned;
}

// Unit axes along the parent's x axis; the y axis a quarter turn counter-clockwise from it, or
// clockwise when the parent mirrors and mirroring is kept.
Matrix2 withoutScale(const Matrix2& parent, bool keepReflection) {
    float length = std::sqrt(parent.a * parent.a + parent.c * parent.c);
    float ux = 1.0f;
    float uy = 0.0f;
    // An x axis of zero length has no direction; +x stands in and the division is avoided.
    if (length > 0.0f) {
        ux = parent.a / length;
        uy = parent.c / length;
    }
    const float flip = keepReflection && parent.determinant() < 0.0f ? -1.0f : 1.0f;
    return {ux, -uy * flip, uy, ux * flip};
}
} // namespace

// Fills the local pose only; the world transform stays at identity until the first update.
Bone::Bone(const BoneData& data, Bone* parent) : _data(&data), _parent(parent) {
    setToSetupPose();
}

void Bone::setToSetupPose() {
    _x = _data->x;
    _y = _data->y;
    _rotation = _data->rotation;
    _scaleX = _data->scaleX;
    _scaleY = _data->scaleY;
    _shearX = _data->shearX;
    _shearY = _data->shearY;
}

void Bone::updateWorldTransform() {
    updateWorldTransformWith(_x, _y, _rotation, _scaleX, _scaleY, _shearX, _shearY);
}

void Bone::updateWorldTransformWith(float x, float y, float rotation, float scaleX, float scaleY,
                                    float shearX, float shearY) {
    _applied = {x, y, rotation, scaleX, scaleY, shearX, shearY};
    // Each shear turns one axis alone: rotation 30 with shearY 10 puts the y axis at 130 degrees
    // and leaves the x axis at 30.
    const float rotationX = (rotation + shearX) * kDegreesToRadians;
    const float rotationY = (rotation + 90.0f + shearY) * kDegreesToRadians;
    const Matrix2 local{std::cos(rotationX) * scaleX, std::cos(rotationY) * scaleY,
                        std::sin(rotationX) * scaleX, std::sin(rotationY) * scaleY};
    Matrix2 world = local;
    if (!_parent) {
        _worldX = x;
        _worldY = y;
    } else {
        const Matrix2 parent{_parent->_a, _parent->_b, _parent->_c, _parent->_d};
        // The position goes through the parent's full axes in every mode; the mode only decides
        // what the bone's own axes inherit.
        _worldX = parent.a * x + parent.b * y + _parent->_worldX;
        _worldY = parent.c * x + parent.d * y + _parent->_worldY;
        switch (_data->transformMode) {
        case TransformMode::Normal:
            world = parent * local;
            break;
        case TransformMode::OnlyTranslation:
            // The axes stay local, as for a root bone.
            break;
        case TransformMode::NoRotationOrReflection:
            world = withoutRotationOrReflection(parent) * local;
            break;
        case TransformMode::NoScale:
            world = withoutScale(parent, true) * local;
            break;
        case TransformMode::NoScaleOrReflection:
            world = withoutScale(parent, false) * local;
            break;
        }
    }
    _a = world.a;
    _b = world.b;
    _c = world.c;
    _d = world.d;
}

void Bone::updateAppliedTransform() {
    Matrix2 local{_a, _b, _c, _d};
    float x = _worldX;
    float y = _worldY;
    if (_parent) {
        const Matrix2 parent{_parent->_a, _parent->_b, _parent->_c, _parent->_d};
        const float determinant = parent.determinant();
        // A flattened parent cannot be inverted, so the earlier applied pose is kept.
        if (determinant == 0.0f) {
            return;
        }
        const Matrix2 inverse{parent.d / determinant, -parent.b / determinant, -parent.c / determinant,
                              parent.a / determinant};
        const float dx = _worldX - _parent->_worldX;
        const float dy = _worldY - _parent->_worldY;
        x = inverse.a * dx + inverse.b * dy;
        y = inverse.c * dx + inverse.d * dy;
        local = inverse * local;
    }
    // Rotation from the x axis; shear is the y axis's turn beyond a quarter turn from it.
    const float scaleX = std::sqrt(local.a * local.a + local.c * local.c);
    const float rotation = std::atan2(local.c, local.a) * kRadiansToDegrees;
    const float mirror = local.determinant() < 0.0f ? -1.0f : 1.0f;
    const float scaleY = mirror * std::sqrt(local.b * local.b + local.d * local.d);
    // The dot product measures how far the y axis leans from square. With x axis (1, 0) and y axis
    // (-1, 1), atan2(1, 1) gives 45, matching a y axis at 135 degrees. The mirror factor cancels
    // the flip that scaleY already carries.
    const float shearY =
        std::atan2(-mirror * (local.a * local.b + local.c * local.d), mirror * local.determinant()) *
        kRadiansToDegrees;
    // The rotation takes the whole angle of the x axis, so shearX is 0.
    _applied = {x, y, rotation, scaleX, scaleY, 0.0f, shearY};
}

void Bone::rotateWorld(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // The old a and b are kept because c and d still need them after both are overwritten.
    const float a = _a;
    const float b = _b;
    _a = cosine * a - sine * _c;
    _b = cosine * b - sine * _d;
    _c = sine * a + cosine * _c;
    _d = sine * b + cosine * _d;
}

float Bone::getWorldRotationX() const {
    return std::atan2(_c, _a) * kRadiansToDegrees;
}

float Bone::getWorldScaleX() const {
    return std::sqrt(_a * _a + _c * _c);
}

// A length, so the sign of a mirrored scale is lost: a root bone with scaleY -2 gives 2.
float Bone::getWorldScaleY() const {
    return std::sqrt(_b * _b + _d * _d);
}

// Undoes the position, then the axes. With axes (2, 0) and (0, 2) at (10, 0), the point (14, 6)
// comes back as (2, 3). Axes that span no area have no inverse and give a default Vec2.
Vec2 Bone::worldToLocal(float x, float y) const {
    const float determinant = _a * _d - _b * _c;
    if (determinant == 0.0f) {
        return {};
    }
    const float dx = x - _worldX;
    const float dy = y - _worldY;
    return {(dx * _d - dy * _b) / determinant, (dy * _a - dx * _c) / determinant};
}

} // namespace eng
