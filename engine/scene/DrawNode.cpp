/*
 * Records filled shapes as convex polygons and replays them every time the node is drawn. Circles,
 * segments and borders are all reduced to outlines that addConvexPolygon splits into triangles.
 * Points, indices and primitives sit in three shared arrays, each primitive naming its ranges in
 * the other two. Positions and colours stay local and straight until draw applies the transform
 * and opacity.
 */
#include "engine/scene/DrawNode.hpp"

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/MathConstants.hpp"

#include "engine/render/Renderer.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr unsigned int kMinArcSegments = 8;
constexpr unsigned int kMaxArcSegments = 128;

// Edges per half circle, enough that the chords stay within a quarter point of the arc.
unsigned int halfCircleSegments(float radius) {
    // Radius 16 gives pi times 4, about 12.6, so 13 edges; radius 4 gives 7, raised to the minimum
    // of 8. A negative radius counts as zero. Above a radius of about 1660 the upper limit holds
    // the count at 128.
    const auto wanted = static_cast<unsigned int>(std::ceil(kPi * std::sqrt(std::max(radius, 0.0f))));
    return std::clamp(wanted, kMinArcSegments, kMaxArcSegments);
}

void appendArc(std::vector<Vec2>& outline, const Vec2& center, float radius, float startAngle,
               unsigned int segments) {
    // Both ends are included, so an arc of 13 segments adds 14 points.
    for (unsigned int i = 0; i <= segments; ++i) {
        const float angle = startAngle + kPi * static_cast<float>(i) / static_cast<float>(segments);
        outline.emplace_back(center.x + radius * std::cos(angle), center.y + radius * std::sin(angle));
    }
}

Color4B premultipliedBytes(const Color4F& color, float opacity) {
    // Colour alpha and node opacity multiply first, then scale the channels: alpha 0.5 at opacity
    // 0.5 turns a red of 1 into 0.25.
    const float alpha = color.a * opacity;
    return Color4B(Color4F(color.r * alpha, color.g * alpha, color.b * alpha, alpha));
}

} // namespace

DrawNode* DrawNode::create() {
    return makeAutoreleased<DrawNode>();
}

// Outlines with fewer than three points or too many for one draw call are dropped without a trace
// in the arrays. The outline must be convex, because the triangles all fan out from its first
// point.
void DrawNode::addConvexPolygon(const std::vector<Vec2>& outline, const Color4F& color) {
    if (outline.size() < 3 || outline.size() > Renderer::kMaxVerticesPerDraw) {
        return;
    }
    Primitive primitive;
    primitive.firstVertex = _points.size();
    primitive.vertexCount = outline.size();
    primitive.firstIndex = _indices.size();
    for (const Vec2& position : outline) {
        _points.push_back({position, color});
    }
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        // Indices count from the polygon's own first vertex, not from the start of _points, which
        // keeps them within 16 bits however much the node holds. Four corners give 0 1 2 and 0 2
        // 3.
        _indices.push_back(0);
        _indices.push_back(static_cast<std::uint16_t>(i));
        _indices.push_back(static_cast<std::uint16_t>(i + 1));
    }
    primitive.indexCount = _indices.size() - primitive.firstIndex;
    _primitives.push_back(primitive);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    const Vec2 along = to - from;
    // With both ends equal there is no direction to build the band along.
    if (along.lengthSquared() == 0.0f) {
        drawDot(from, radius, color);
        return;
    }
    // The stadium: a half circle around each end, joined by the band's straight sides.
    const float angle = along.getAngle();
    const unsigned int segments = halfCircleSegments(radius);
    std::vector<Vec2> outline;
    outline.reserve(2 * (segments + 1));
    // Each arc sweeps half a turn, and the second starts at the angle where the first stops, so
    // the outline runs round once. From (0, 0) to (10, 0) with radius 2 it goes from (10, -2)
    // round to (10, 2), then from (0, 2) round to (0, -2).
    appendArc(outline, to, radius, angle - kPi / 2.0f, segments);
    appendArc(outline, from, radius, angle + kPi / 2.0f, segments);
    addConvexPolygon(outline, color);
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    // A full circle takes twice the edges of a half: 26 for radius 16.
    drawSolidCircle(position, radius, 0.0f, 2 * halfCircleSegments(radius), color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color) {
    // Fewer than three segments would enclose no area, so the count is raised to a triangle.
    segments = std::max(segments, 3u);
    std::vector<Vec2> outline;
    outline.reserve(segments);
    for (unsigned int i = 0; i < segments; ++i) {
        const float a = angle + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        outline.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
    addConvexPolygon(outline, color);
}

void DrawNode::drawPolygon(const Vec2* vertices, std::size_t count, const Color4F& fillColor,
                           float borderWidth, const Color4F& borderColor) {
    if (!vertices || count < 3) {
        return;
    }
    // The fill is recorded before the border, so the border is drawn over it. Invisible parts add
    // no primitives.
    if (fillColor.a > 0.0f) {
        addConvexPolygon(std::vector<Vec2>(vertices, vertices + count), fillColor);
    }
    if (borderWidth > 0.0f && borderColor.a > 0.0f) {
        for (std::size_t i = 0; i < count; ++i) {
            // The remainder joins the last corner back to the first. Half the width is the radius,
            // so a border of 4 reaches 2 points to each side of the edge, with rounded corners.
            drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth / 2.0f, borderColor);
        }
    }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // Corners go round the rectangle in order; listing them crosswise would make the outline cross
    // itself.
    const Vec2 corners[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawPolygon(corners, 4, color, 0.0f, color);
}

// The three arrays must be emptied together, since primitives hold positions in the other two.
void DrawNode::clear() {
    _points.clear();
    _indices.clear();
    _primitives.clear();
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& t) {
    // Opacity is applied here and not when shapes are recorded, so fading the node needs no
    // rebuilding.
    const float opacity = getDisplayedOpacity() / 255.0f;
    const Material material{nullptr, nullptr, _blend};
    for (const Primitive& primitive : _primitives) {
        // The scratch buffer is reused for each primitive and filled from 0, which matches the
        // polygon-relative indices passed below.
        _scratch.resize(primitive.vertexCount);
        for (std::size_t i = 0; i < primitive.vertexCount; ++i) {
            const Point& point = _points[primitive.firstVertex + i];
            const Vec2 world = t.apply(point.position);
            _scratch[i] = {world.x, world.y, premultipliedBytes(point.color, opacity), 0.5f, 0.5f};
        }
        renderer->drawTriangles(material, _scratch.data(), primitive.vertexCount,
                                &_indices[primitive.firstIndex], primitive.indexCount);
    }
}

} // namespace eng
