#pragma once

#include "engine/render/BlendFunc.hpp"
#include "engine/render/Vertex.hpp"
#include "engine/scene/Node.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// A node that keeps solid primitives in its own space and draws them as triangles: segments with
// round caps, dots, filled circles and polygons. Colours are straight alpha; they are
// premultiplied for the default blend (ONE, ONE_MINUS_SRC_ALPHA) and scaled by the node's
// displayed opacity. Edges are not smoothed, so what a primitive covers is exact.
class DrawNode : public Node {
public:
    // Autoreleased.
    static DrawNode* create();

    // A band of half-width radius around the segment, with round caps; a zero-length segment
    // is a dot.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    // A filled circle of `segments` edges (at least 3), the first vertex at `angle` radians.
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                         const Color4F& color);
    // A convex polygon filled with fillColor; a border of borderWidth (points) in borderColor
    // when both are visible.
    void drawPolygon(const Vec2* vertices, std::size_t count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // Forgets every primitive.
    void clear();

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    friend struct AutoreleaseAccess;
    DrawNode() = default;

private:
    struct Primitive {
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };
    struct Point {
        Vec2 position;
        Color4F color;
    };

    // A convex outline filled as a fan from its first point.
    void addConvexPolygon(const std::vector<Vec2>& outline, const Color4F& color);

    std::vector<Point> _points;
    std::vector<std::uint16_t> _indices;
    std::vector<Primitive> _primitives;
    std::vector<Vertex> _scratch;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace eng
