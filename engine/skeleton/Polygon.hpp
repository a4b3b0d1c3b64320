#pragma once

#include <vector>

namespace eng {

// A closed outline in skeleton space: x, y pairs, the last vertex joined to the first.
struct Polygon {
    std::vector<float> vertices;

    int getVertexCount() const { return static_cast<int>(vertices.size() / 2); }
    // Even-odd rule; points on an edge may fall either way.
    bool containsPoint(float x, float y) const;
    // True when the segment crosses or touches one of the edges (a segment wholly inside the
    // outline does not).
    bool intersectsSegment(float x1, float y1, float x2, float y2) const;
};

} // namespace eng
