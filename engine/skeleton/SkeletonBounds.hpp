#pragma once

#include "engine/skeleton/Polygon.hpp"

#include <vector>

namespace eng {

class Attachment;
class BoundingBoxAttachment;
class Skeleton;

// The bounding-box attachments a skeleton shows, as polygons in skeleton space (the skeleton
// node's space) for hit tests, with their axis-aligned extent.
class SkeletonBounds {
public:
    // Takes the outlines of the current pose (world transforms must be current); with
    // updateAabb also their extent. Polygons from an earlier update are no longer valid.
    void update(const Skeleton& skeleton, bool updateAabb);

    // The outline of the attachment in the last update; null when it was not shown or is not a
    // bounding box. Borrowed: valid until the next update or the bounds' destruction.
    const Polygon* getPolygon(const Attachment* attachment) const;
    // A null polygon contains and meets nothing.
    static bool containsPoint(const Polygon* polygon, float x, float y);
    static bool intersectsSegment(const Polygon* polygon, float x1, float y1, float x2, float y2);
    // The first shown outline that contains the point / meets the segment; null when none does.
    const BoundingBoxAttachment* containsPoint(float x, float y) const;
    const BoundingBoxAttachment* intersectsSegment(float x1, float y1, float x2, float y2) const;

    const std::vector<const BoundingBoxAttachment*>& getBoundingBoxes() const { return _boxes; }
    // Extent of all outlines after an update with updateAabb (zero when there are none).
    float getMinX() const { return _minX; }
    float getMinY() const { return _minY; }
    float getMaxX() const { return _maxX; }
    float getMaxY() const { return _maxY; }
    float getWidth() const { return _maxX - _minX; }
    float getHeight() const { return _maxY - _minY; }
    bool aabbContainsPoint(float x, float y) const;
    bool aabbIntersectsSegment(float x1, float y1, float x2, float y2) const;

private:
    void updateExtent();

    std::vector<const BoundingBoxAttachment*> _boxes;
    // Reused between updates; the first _boxes.size() are current.
    std::vector<Polygon> _polygons;
    float _minX = 0.0f;
    float _minY = 0.0f;
    float _maxX = 0.0f;
    float _maxY = 0.0f;
};

} // namespace eng
