/*
 * Cuts textured triangles to a clipping polygon, giving new positions, texture coordinates and
 * indices. clipStart fetches the polygon, turns it counter-clockwise and has it split into convex
 * pieces. Each clipTriangles call then cuts its triangles against those pieces, and clipEnd
 * switches clipping off once the end slot comes by. The counter-clockwise order is what lets the
 * cutting treat the left of every edge as inside.
 */
#include "engine/skeleton/SkeletonClipping.hpp"

#include "engine/skeleton/ClippingAttachment.hpp"
#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
// Indices are 16-bit, so one result holds at most 65535 vertices and its highest index is 65534.
constexpr std::size_t kMaxClippedVertices = std::numeric_limits<std::uint16_t>::max();

// Twice the signed area of the triangle (a, b, c): positive when counter-clockwise.
float cross(float ax, float ay, float bx, float by, float cx, float cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// Sums the cross products of neighbouring points, the last one pairing with the first. Positive
// means counter-clockwise: the unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float signedArea(const std::vector<float>& polygon) {
    float area = 0.0f;
    const std::size_t n = polygon.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        area += polygon[i * 2] * polygon[j * 2 + 1] - polygon[j * 2] * polygon[i * 2 + 1];
    }
    return area * 0.5f;
}

// Swaps whole points from both ends inwards, keeping x before y. With an odd count the middle
// point stays put.
void reversePoints(std::vector<float>& polygon) {
    const std::size_t n = polygon.size() / 2;
    for (std::size_t i = 0; i < n / 2; ++i) {
        std::swap(polygon[i * 2], polygon[(n - 1 - i) * 2]);
        std::swap(polygon[i * 2 + 1], polygon[(n - 1 - i) * 2 + 1]);
    }
}

// Expects counter-clockwise points, where a right turn at any corner means a dent. Corners on a
// straight line give zero and pass.
bool isConvex(const std::vector<float>& polygon) {
    const std::size_t n = polygon.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const std::size_t k = (i + 2) % n;
        if (cross(polygon[i * 2], polygon[i * 2 + 1], polygon[j * 2], polygon[j * 2 + 1], polygon[k * 2],
                  polygon[k * 2 + 1]) < 0.0f) {
            return false;
        }
    }
    return true;
}
} // namespace

void SkeletonClipping::triangulate(const std::vector<float>& polygon, std::vector<int>& scratch,
                                   std::vector<std::uint16_t>& out) {
    const std::size_t n = polygon.size() / 2;
    if (n < 3) {
        return;
    }
    // Multiplying by the winding makes an outward corner's turn positive whichever way the outline
    // runs.
    const float winding = signedArea(polygon) >= 0.0f ? 1.0f : -1.0f;
    auto turn = [&](int a, int b, int c) {
        return winding * cross(polygon[a * 2], polygon[a * 2 + 1], polygon[b * 2], polygon[b * 2 + 1],
                               polygon[c * 2], polygon[c * 2 + 1]);
    };
    scratch.clear();
    for (std::size_t i = 0; i < n; ++i) {
        scratch.push_back(static_cast<int>(i));
    }
    while (scratch.size() > 3) {
        const std::size_t m = scratch.size();
        std::size_t ear = 0;
        for (std::size_t i = 0; i < m; ++i) {
            const int previous = scratch[(i + m - 1) % m];
            const int current = scratch[i];
            const int next = scratch[(i + 1) % m];
            // A dented or straight corner cannot be an ear.
            if (turn(previous, current, next) <= 0.0f) {
                continue;
            }
            bool empty = true;
            for (const int other : scratch) {
                // Another point inside the triangle or on its edge rules the ear out, since
                // cutting there could cross the outline.
                if (other != previous && other != current && other != next && turn(previous, current, other) >= 0.0f &&
                    turn(current, next, other) >= 0.0f && turn(next, previous, other) >= 0.0f) {
                    empty = false;
                    break;
                }
            }
            if (empty) {
                ear = i;
                break;
            }
        }
        // With no clean ear (a degenerate outline) the first corner goes, so the loop ends.
        out.push_back(static_cast<std::uint16_t>(scratch[(ear + m - 1) % m]));
        out.push_back(static_cast<std::uint16_t>(scratch[ear]));
        out.push_back(static_cast<std::uint16_t>(scratch[(ear + 1) % m]));
        // Each pass emits one triangle and drops one corner, so n points give n - 2 triangles.
        // Five points take two passes, and the three left over form the third triangle.
        scratch.erase(scratch.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    for (const int index : scratch) {
        out.push_back(static_cast<std::uint16_t>(index));
    }
}

void SkeletonClipping::clipStart(const Skeleton& skeleton, const Slot& slot, const ClippingAttachment& clip) {
    // While one clip is on, a second is ignored and the first keeps its polygon and end slot.
    if (isClipping()) {
        return;
    }
    _endSlotIndex = clip.endSlotIndex;
    _polygon.resize(static_cast<std::size_t>(clip.vertexCount) * 2);
    clip.computeWorldVertices(skeleton, slot, _polygon.data());
    // isConvex and clipOneTriangle both depend on counter-clockwise order, so this must come
    // before buildPieces.
    if (signedArea(_polygon) < 0.0f) {
        reversePoints(_polygon);
    }
    buildPieces();
}

void SkeletonClipping::clipEnd(const Slot* slot) {
    if (isClipping() && (!slot || slot->getData().index == _endSlotIndex)) {
        // Only the state changes here; the pieces and the last clipped results stay in their
        // buffers.
        _endSlotIndex = kNotClipping;
    }
}

void SkeletonClipping::buildPieces() {
    _pieces.clear();
    _pieceEnds.clear();
    _pieceBounds.clear();
    // With fewer than three points there are no pieces, so every triangle is clipped away
    // entirely.
    if (_polygon.size() < 6) {
        return;
    }
    if (isConvex(_polygon)) {
        _pieces = _polygon;
        _pieceEnds.push_back(_pieces.size());
    } else {
        _polygonTriangles.clear();
        triangulate(_polygon, _scratch, _polygonTriangles);
        for (const std::uint16_t index : _polygonTriangles) {
            _pieces.push_back(_polygon[index * 2u]);
            _pieces.push_back(_polygon[index * 2u + 1]);
            // Three points of two floats complete a triangle, so a piece ends at every sixth
            // float.
            if (_pieces.size() % 6 == 0) {
                _pieceEnds.push_back(_pieces.size());
            }
        }
    }
    std::size_t start = 0;
    for (const std::size_t end : _pieceEnds) {
        // Starts from the piece's own first point, so the box needs no outside limits.
        float bounds[4] = {_pieces[start], _pieces[start + 1], _pieces[start], _pieces[start + 1]};
        for (std::size_t i = start; i < end; i += 2) {
            bounds[0] = std::min(bounds[0], _pieces[i]);
            bounds[1] = std::min(bounds[1], _pieces[i + 1]);
            bounds[2] = std::max(bounds[2], _pieces[i]);
            bounds[3] = std::max(bounds[3], _pieces[i + 1]);
        }
        _pieceBounds.insert(_pieceBounds.end(), bounds, bounds + 4);
        start = end;
    }
}

void SkeletonClipping::clipTriangles(const float* positions, const float* uvs, const std::uint16_t* triangles,
                                     std::size_t indexCount) {
    _clippedPositions.clear();
    _clippedUVs.clear();
    _clippedTriangles.clear();
    // Leftover indices that do not fill a triangle are dropped: seven indices give two triangles.
    for (std::size_t t = 0; t + 2 < indexCount; t += 3) {
        float corners[6];
        float cornerUVs[6];
        for (int k = 0; k < 3; ++k) {
            const std::size_t index = triangles[t + static_cast<std::size_t>(k)];
            corners[k * 2] = positions[index * 2];
            corners[k * 2 + 1] = positions[index * 2 + 1];
            cornerUVs[k * 2] = uvs[index * 2];
            cornerUVs[k * 2 + 1] = uvs[index * 2 + 1];
        }
        clipOneTriangle(corners, cornerUVs);
    }
}

void SkeletonClipping::clipOneTriangle(const float* corners, const float* cornerUVs) {
    const float x0 = corners[0], y0 = corners[1], x1 = corners[2], y1 = corners[3], x2 = corners[4],
                y2 = corners[5];
    // Twice the triangle's signed area. The corner weights below divide by it, so a triangle with
    // almost no area is dropped first.
    const float denominator = (y1 - y2) * (x0 - x2) + (x2 - x1) * (y0 - y2);
    if (std::fabs(denominator) <= std::numeric_limits<float>::epsilon()) {
        return;
    }
    const float minX = std::min({x0, x1, x2}), maxX = std::max({x0, x1, x2});
    const float minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
    std::size_t pieceStart = 0;
    for (std::size_t piece = 0; piece < _pieceEnds.size(); ++piece) {
        const std::size_t pieceEnd = _pieceEnds[piece];
        const float* bounds = &_pieceBounds[piece * 4];
        if (maxX < bounds[0] || maxY < bounds[1] || minX > bounds[2] || minY > bounds[3]) {
            // The start must move on even for a passed-over piece, or the next one would begin
            // with this one's points.
            pieceStart = pieceEnd;
            continue;
        }
        _cut.assign(corners, corners + 6);
        // Sutherland-Hodgman: keep what lies left of each edge of the counter-clockwise piece.
        for (std::size_t e = pieceStart; e < pieceEnd && _cut.size() >= 6; e += 2) {
            // The last edge closes back to this piece's first point, not to the start of the next
            // piece.
            const std::size_t next = e + 2 < pieceEnd ? e + 2 : pieceStart;
            const float ax = _pieces[e], ay = _pieces[e + 1], bx = _pieces[next], by = _pieces[next + 1];
            _cutNext.clear();
            const std::size_t count = _cut.size() / 2;
            for (std::size_t p = 0; p < count; ++p) {
                const std::size_t q = (p + 1) % count;
                const float px = _cut[p * 2], py = _cut[p * 2 + 1], qx = _cut[q * 2], qy = _cut[q * 2 + 1];
                const float sideP = cross(ax, ay, bx, by, px, py);
                const float sideQ = cross(ax, ay, bx, by, qx, qy);
                // A point exactly on the edge counts as inside and is kept.
                if (sideP >= 0.0f) {
                    _cutNext.push_back(px);
                    _cutNext.push_back(py);
                }
                if ((sideP >= 0.0f) != (sideQ >= 0.0f)) {
                    // The side values are proportional to the distances from the edge, so their
                    // ratio locates the crossing: 3 and -1 give 0.75 of the way from p to q. The
                    // ends lie on different sides, so the divisor is never zero.
                    const float s = sideP / (sideP - sideQ);
                    _cutNext.push_back(px + (qx - px) * s);
                    _cutNext.push_back(py + (qy - py) * s);
                }
            }
            // What is left becomes the input for the next edge; swapping keeps both buffers'
            // storage.
            _cut.swap(_cutNext);
        }
        pieceStart = pieceEnd;
        const std::size_t count = _cut.size() / 2;
        const std::size_t base = _clippedPositions.size() / 2;
        // A piece that misses the triangle leaves fewer than three points. One that would pass the
        // vertex limit is left out whole, so indices never wrap round.
        if (count < 3 || base + count > kMaxClippedVertices) {
            continue;
        }
        for (std::size_t p = 0; p < count; ++p) {
            const float px = _cut[p * 2], py = _cut[p * 2 + 1];
            // Weights of the original corners at this point, each 1 at its own corner and 0 on the
            // opposite side. For corners (0,0), (1,0), (0,1) the point (0.5, 0) gets 0.5, 0.5 and
            // 0, so its texture coordinates are midway between the first two.
            const float w0 = ((y1 - y2) * (px - x2) + (x2 - x1) * (py - y2)) / denominator;
            const float w1 = ((y2 - y0) * (px - x2) + (x0 - x2) * (py - y2)) / denominator;
            const float w2 = 1.0f - w0 - w1;
            _clippedPositions.push_back(px);
            _clippedPositions.push_back(py);
            _clippedUVs.push_back(w0 * cornerUVs[0] + w1 * cornerUVs[2] + w2 * cornerUVs[4]);
            _clippedUVs.push_back(w0 * cornerUVs[1] + w1 * cornerUVs[3] + w2 * cornerUVs[5]);
        }
        // A triangle cut by a convex piece stays convex, so a fan from its first point covers it.
        // Five points give (0,1,2), (0,2,3) and (0,3,4), each shifted by base.
        for (std::size_t p = 1; p + 1 < count; ++p) {
            _clippedTriangles.push_back(static_cast<std::uint16_t>(base));
            _clippedTriangles.push_back(static_cast<std::uint16_t>(base + p));
            _clippedTriangles.push_back(static_cast<std::uint16_t>(base + p + 1));
        }
    }
}

} // namespace eng
