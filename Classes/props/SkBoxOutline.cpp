/*
 * Copies one bounding box out of a posed skeleton and answers point and segment tests against that
 * copy.
 */
#include "props/SkBoxOutline.hpp"

#include "engine/base/Log.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonBounds.hpp"

SkBoxOutline SkBoxOutline::take(eng::SkeletonAnimation* skeleton, const std::string& slotName,
                                const std::string& attachmentName) {
    SkBoxOutline outline;
    if (!skeleton) {
        return outline;
    }
    // Without this step an animation set just before the call would not yet have moved the bones,
    // and the box would come from the earlier pose.
    skeleton->update(0.0f);
    const eng::Polygon* polygon = nullptr;
    eng::SkeletonBounds bounds;
    if (const eng::Attachment* attachment = skeleton->getAttachment(slotName, attachmentName)) {
        bounds.update(*skeleton->getSkeleton(), true);
        polygon = bounds.getPolygon(attachment);
    }
    if (!polygon) {
        eng::log("SkBoxOutline: no box %s/%s in the pose", slotName.c_str(), attachmentName.c_str());
        return outline;
    }
    // The pointer comes from the local bounds object, so the points are copied before that goes
    // out of scope.
    outline._polygon = *polygon;
    return outline;
}

bool SkBoxOutline::containsPoint(const eng::Vec2& point) const {
    return !isEmpty() && _polygon.containsPoint(point.x, point.y);
}

bool SkBoxOutline::intersectsFromPoint(const eng::Vec2& point, const eng::Size& size) const {
    return !isEmpty() &&
           _polygon.intersectsSegment(point.x, point.y, point.x + size.width, point.y + size.height);
}

// Point (100, 100) with size 40 by 20 tests the segment from (80, 90) to (120, 110).
bool SkBoxOutline::intersectsCentredOn(const eng::Vec2& point, const eng::Size& size) const {
    return intersectsFromPoint(point - eng::Vec2(size.width / 2, size.height / 2), size);
}
