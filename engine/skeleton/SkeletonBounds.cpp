/*
 * Gathers the outlines of the bounding boxes on active bones and answers point and segment tests
 * against them. An update fills two lists in step, so entry i of _polygons is the outline of entry
 * i of _boxes, and every query relies on that pairing. The extent is a separate, optional result
 * that the aabb queries read, so they answer for the last update that asked for it.
 */
#include "engine/skeleton/SkeletonBounds.hpp"

#include "engine/skeleton/BoundingBoxAttachment.hpp"
#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>
#include <limits>

namespace eng {

void SkeletonBounds::update(const Skeleton& skeleton, bool updateAabb) {
    _boxes.clear();
    for (const Slot& slot : skeleton.getSlots()) {
        const Attachment* attachment = slot.getAttachment();
        if (!attachment || attachment->getType() != AttachmentType::BoundingBox || !slot.getBone().isActive()) {
            continue;
        }
        const auto* box = static_cast<const BoundingBoxAttachment*>(attachment);
        // Polygons are kept for reuse, so the list can be longer than _boxes. After three boxes
        // and then one, three polygons remain but only the first is current, which is why loops
        // count _boxes.
        if (_polygons.size() <= _boxes.size()) {
            _polygons.emplace_back();
        }
        Polygon& polygon = _polygons[_boxes.size()];
        // Two floats per point, sized first because the outline is written through a raw pointer.
        polygon.vertices.resize(static_cast<std::size_t>(box->vertexCount) * 2);
        box->computeWorldVertices(skeleton, slot, polygon.vertices.data());
        _boxes.push_back(box);
    }
    if (updateAabb) {
        updateExtent();
    }
}

const Polygon* SkeletonBounds::getPolygon(const Attachment* attachment) const {
    const auto found = std::find(_boxes.begin(), _boxes.end(), attachment);
    return found == _boxes.end() ? nullptr : &_polygons[static_cast<std::size_t>(found - _boxes.begin())];
}

bool SkeletonBounds::containsPoint(const Polygon* polygon, float x, float y) {
    return polygon && polygon->containsPoint(x, y);
}

bool SkeletonBounds::intersectsSegment(const Polygon* polygon, float x1, float y1, float x2, float y2) {
    return polygon && polygon->intersectsSegment(x1, y1, x2, y2);
}

// Boxes stand in slot order, so where outlines overlap the earliest slot wins.
const BoundingBoxAttachment* SkeletonBounds::containsPoint(float x, float y) const {
    for (std::size_t i = 0; i < _boxes.size(); ++i) {
        if (_polygons[i].containsPoint(x, y)) {
            return _boxes[i];
        }
    }
    return nullptr;
}

const BoundingBoxAttachment* SkeletonBounds::intersectsSegment(float x1, float y1, float x2, float y2) const {
    for (std::size_t i = 0; i < _boxes.size(); ++i) {
        if (_polygons[i].intersectsSegment(x1, y1, x2, y2)) {
            return _boxes[i];
        }
    }
    return nullptr;
}

bool SkeletonBounds::aabbContainsPoint(float x, float y) const {
    // Edges count as inside. Without the empty check, the zero extent would contain the point (0,
    // 0).
    return !_boxes.empty() && x >= _minX && x <= _maxX && y >= _minY && y <= _maxY;
}

bool SkeletonBounds::aabbIntersectsSegment(float x1, float y1, float x2, float y2) const {
    if (_boxes.empty()) {
        return false;
    }
    // A segment wholly inside the box crosses none of its edges, so the end points are tested
    // first.
    if (aabbContainsPoint(x1, y1) || aabbContainsPoint(x2, y2)) {
        return true;
    }
    const Polygon box{{_minX, _minY, _maxX, _minY, _maxX, _maxY, _minX, _maxY}};
    return box.intersectsSegment(x1, y1, x2, y2);
}

void SkeletonBounds::updateExtent() {
    if (_boxes.empty()) {
        _minX = _minY = _maxX = _maxY = 0.0f;
        return;
    }
    // Starts inside out so that the first vertex replaces all four limits.
    _minX = _minY = std::numeric_limits<float>::max();
    _maxX = _maxY = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < _boxes.size(); ++i) {
        const std::vector<float>& vertices = _polygons[i].vertices;
        for (std::size_t v = 0; v + 1 < vertices.size(); v += 2) {
            _minX = std::min(_minX, vertices[v]);
            _maxX = std::max(_maxX, vertices[v]);
            _minY = std::min(_minY, vertices[v + 1]);
            _maxY = std::max(_maxY, vertices[v + 1]);
        }
    }
}

} // namespace eng
