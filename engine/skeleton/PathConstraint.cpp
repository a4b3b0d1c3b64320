/*
 * Moves bones onto a path by measuring the path afresh on each apply and then walking along it by
 * distance. The measuring step turns the curves into world vertices and a running table of arc
 * lengths; the gaps between bones are worked out from that table, and a lookup in it turns each
 * distance back into a point and a direction. The buffers are shared state, so measure has to
 * succeed before computeSpaces, totalLength or pointAt give values for the current pose.
 */
#include "engine/skeleton/PathConstraint.hpp"

#include "engine/skeleton/PathAttachment.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonMath.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Straight pieces each curve is measured in.
constexpr std::size_t kSamplesPerCurve = 16;
} // namespace

PathConstraint::PathConstraint(const PathConstraintData& data) : _data(&data) {
    setToSetupPose();
}

void PathConstraint::setToSetupPose() {
    position = _data->position;
    spacing = _data->spacing;
    mixRotate = _data->mixRotate;
    mixX = _data->mixX;
    mixY = _data->mixY;
}

void PathConstraint::apply(Skeleton& skeleton) {
    // With every mix at zero no bone would change, so the cost of measuring the path is skipped.
    if (mixRotate == 0.0f && mixX == 0.0f && mixY == 0.0f) {
        return;
    }
    const Slot& slot = skeleton.getSlots()[static_cast<std::size_t>(_data->targetSlotIndex)];
    const Attachment* attachment = slot.getAttachment();
    // The type check has to come before the cast. measure runs last because it fills the buffers
    // that everything below reads.
    if (!attachment || attachment->getType() != AttachmentType::Path ||
        !measure(skeleton, static_cast<const PathAttachment&>(*attachment), _data->targetSlotIndex)) {
        return;
    }
    computeSpaces(skeleton);
    const float length = totalLength();
    // In Percent mode a position of 0.25 on a path 400 long starts at distance 100.
    float distance = _data->positionMode == PathPositionMode::Percent ? position * length : position;
    std::vector<Bone>& bones = skeleton.getBones();
    const bool chain = _data->rotateMode != PathRotateMode::Tangent;
    PathPoint here = pointAt(distance);
    for (std::size_t i = 0; i < _data->bones.size(); ++i) {
        Bone& bone = bones[static_cast<std::size_t>(_data->bones[i])];
        // _spaces[i] is the gap after bone i, so the last bone also looks one gap ahead to get its
        // direction.
        distance += _spaces[i];
        const PathPoint next = pointAt(distance);
        bone.setWorldPosition(bone.getWorldX() + (here.x - bone.getWorldX()) * mixX,
                              bone.getWorldY() + (here.y - bone.getWorldY()) * mixY);
        if (mixRotate != 0.0f) {
            // Measured between the two path points, not from the bone's own position, which
            // differs from them when mixX or mixY is below 1.
            const float dx = next.x - here.x;
            const float dy = next.y - here.y;
            const float direction = chain ? degreesOf(dx, dy) : here.degrees;
            // Turns by a share of the remaining difference: a bone at 20 degrees with a direction
            // of 50, no offset and mixRotate 0.5 turns by 15.
            bone.rotateWorld(wrapDegrees(direction + _data->offsetRotation - bone.getWorldRotationX()) *
                             mixRotate);
            const float boneLength = bone.getData().length * bone.getWorldScaleX();
            if (_data->rotateMode == PathRotateMode::ChainScale && boneLength > 0.0f) {
                // Blends from 1 toward the full fit: a gap of 120 for a bone 100 long gives 1.2,
                // or 1.1 at mixRotate 0.5. Just the x axis (A and C) is scaled, so the bone's
                // thickness stays.
                const float factor = (std::sqrt(dx * dx + dy * dy) / boneLength - 1.0f) * mixRotate + 1.0f;
                bone.setWorldAxes(bone.getA() * factor, bone.getB(), bone.getC() * factor, bone.getD());
            }
        }
        bone.updateAppliedTransform();
        here = next;
    }
}

bool PathConstraint::measure(const Skeleton& skeleton, const PathAttachment& path, int slotIndex) {
    // Integer division ignores vertices left over after the last full group of three.
    _pointCount = static_cast<std::size_t>(path.vertexCount) / 3;
    _closed = path.closed;
    _constantSpeed = path.constantSpeed;
    // A single point still makes a curve when the path is closed, as it loops back to itself.
    if (_pointCount == 0 || (_pointCount == 1 && !_closed)) {
        return false;
    }
    // Four points give three curves when open and four when closed, the extra one joining the last
    // point to the first.
    _curveCount = _closed ? _pointCount : _pointCount - 1;
    _world.resize(static_cast<std::size_t>(path.vertexCount) * 2);
    path.computeWorldVertices(skeleton, skeleton.getSlots()[static_cast<std::size_t>(slotIndex)],
                              _world.data());
    _lengths.resize(_curveCount * kSamplesPerCurve);
    float total = 0.0f;
    for (std::size_t curve = 0; curve < _curveCount; ++curve) {
        PathPoint previous = pointOnCurve(curve, 0.0f);
        for (std::size_t sample = 1; sample <= kSamplesPerCurve; ++sample) {
            const PathPoint point = pointOnCurve(curve, static_cast<float>(sample) / kSamplesPerCurve);
            total += std::sqrt((point.x - previous.x) * (point.x - previous.x) +
                               (point.y - previous.y) * (point.y - previous.y));
            // The total runs on across curves, so the table never decreases and pointAt can search
            // the whole path at once. The last entry of a curve is its end distance from the start
            // of the path.
            _lengths[curve * kSamplesPerCurve + sample - 1] = total;
            previous = point;
        }
    }
    // Also false when all points coincide, which keeps a zero length out of the fmod and the
    // divisions by path length later.
    return total > 0.0f;
}

PathConstraint::PathPoint PathConstraint::pointOnCurve(std::size_t curve, float t) const {
    // Each point of the path is stored as (in handle, point, out handle).
    const std::size_t next = (curve + 1) % _pointCount;
    // Two floats per vertex: for curve 1 the start point is at index 8, its out handle at 10, the
    // next point's in handle at 12 and that point at 14. On the closing curve next wraps to 0.
    const float* p0 = &_world[(curve * 3 + 1) * 2];
    const float* c0 = &_world[(curve * 3 + 2) * 2];
    const float* c1 = &_world[(next * 3) * 2];
    const float* p1 = &_world[(next * 3 + 1) * 2];
    const float u = 1.0f - t;
    const float w0 = u * u * u;
    const float w1 = 3.0f * u * u * t;
    const float w2 = 3.0f * u * t * t;
    const float w3 = t * t * t;
    const float x = w0 * p0[0] + w1 * c0[0] + w2 * c1[0] + w3 * p1[0];
    const float y = w0 * p0[1] + w1 * c0[1] + w2 * c1[1] + w3 * p1[1];
    // The derivative; where a handle sits on its point it vanishes at the end, so fall back to
    // the chord.
    float dx = 3.0f * (u * u * (c0[0] - p0[0]) + 2.0f * u * t * (c1[0] - c0[0]) + t * t * (p1[0] - c1[0]));
    float dy = 3.0f * (u * u * (c0[1] - p0[1]) + 2.0f * u * t * (c1[1] - c0[1]) + t * t * (p1[1] - c1[1]));
    if (dx == 0.0f && dy == 0.0f) {
        dx = p1[0] - p0[0];
        dy = p1[1] - p0[1];
    }
    return {x, y, degreesOf(dx, dy)};
}

PathConstraint::PathPoint PathConstraint::pointAt(float distance) const {
    const float length = totalLength();
    if (_closed) {
        // fmod keeps the sign of the distance, so -10 on a path 100 long stays -10 and needs the
        // length added to become 90.
        distance = std::fmod(distance, length);
        if (distance < 0.0f) {
            distance += length;
        }
    } else if (distance < 0.0f || distance > length) {
        // Beyond an open path's end: straight on along the end's direction.
        const bool before = distance < 0.0f;
        const PathPoint end = pointOnCurve(before ? 0 : _curveCount - 1, before ? 0.0f : 1.0f);
        // Negative before the start, so the same formula below steps backwards from the first
        // point.
        const float beyond = before ? distance : distance - length;
        const float radians = end.degrees * kDegreesToRadians;
        return {end.x + std::cos(radians) * beyond, end.y + std::sin(radians) * beyond, end.degrees};
    }
    // Finds the first piece whose end is at or past the distance; the clamp to the last entry
    // guards against an index past the table.
    const auto found = std::lower_bound(_lengths.begin(), _lengths.end(), distance);
    const std::size_t sample =
        std::min(static_cast<std::size_t>(found - _lengths.begin()), _lengths.size() - 1);
    const std::size_t curve = sample / kSamplesPerCurve;
    if (!_constantSpeed) {
        // Evenly in the curve's own parameter within the curve.
        const float start = curve == 0 ? 0.0f : _lengths[curve * kSamplesPerCurve - 1];
        const float end = _lengths[(curve + 1) * kSamplesPerCurve - 1];
        return pointOnCurve(curve, end > start ? (distance - start) / (end - start) : 0.0f);
    }
    const float start = sample == 0 ? 0.0f : _lengths[sample - 1];
    const float span = _lengths[sample] - start;
    const float within = span > 0.0f ? (distance - start) / span : 0.0f;
    // Piece 20 is the fifth piece of curve 1, so halfway through it t is (4 + 0.5) / 16 = 0.28125.
    const float t = (static_cast<float>(sample % kSamplesPerCurve) + within) / kSamplesPerCurve;
    return pointOnCurve(curve, t);
}

// Runs before apply moves or scales any bone, so the lengths come from the pose as it was before
// this constraint.
void PathConstraint::computeSpaces(const Skeleton& skeleton) {
    const std::vector<int>& indices = _data->bones;
    _spaces.resize(indices.size());
    const std::vector<Bone>& bones = skeleton.getBones();
    const float length = totalLength();
    float boneLengths = 0.0f;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const Bone& bone = bones[static_cast<std::size_t>(indices[i])];
        const float boneLength = bone.getData().length * bone.getWorldScaleX();
        boneLengths += boneLength;
        switch (_data->spacingMode) {
        case PathSpacingMode::Length:
            _spaces[i] = boneLength + spacing;
            break;
        case PathSpacingMode::Fixed:
            _spaces[i] = spacing;
            break;
        case PathSpacingMode::Percent:
            _spaces[i] = spacing * length;
            break;
        case PathSpacingMode::Proportional:
            _spaces[i] = boneLength;
            break;
        }
    }
    // Scales the gaps to add up to the path's length: bones of 30 and 10 on a path of 200 get 150
    // and 50. If the bone lengths sum to zero the gaps stay as they are.
    if (_data->spacingMode == PathSpacingMode::Proportional && boneLengths > 0.0f) {
        for (float& space : _spaces) {
            space *= length / boneLengths;
        }
    }
}

} // namespace eng
