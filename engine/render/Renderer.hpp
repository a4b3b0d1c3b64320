#pragma once

#include "engine/base/AffineTransform.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Mat4.hpp"
#include "engine/base/Rect.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/GLProgramState.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/Vertex.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class GLView;

// The sprite batcher. Nodes submit quads and indexed triangles in world points; consecutive
// submissions with the same material (texture, program state, blend function) become one draw
// call. Vertices collect in one CPU buffer that is uploaded once per flush, into the next of a
// small ring of GL buffers that keep their storage (so no upload waits for a draw in flight or
// reallocates); quads share one index buffer built once. A flush happens at the end of a frame, when a render
// target or scissor rectangle is pushed or popped, and when flush() is called.
class Renderer {
public:
    // Most quads one allocateQuads call may ask for, and one draw call's quads with 16-bit
    // indices; where the GL has 32-bit indices, consecutive quads merge up to kMaxQuadsPerWideDraw.
    static constexpr std::size_t kMaxQuadsPerDraw = 16384;
    static constexpr std::size_t kMaxQuadsPerWideDraw = 65536;
    // Most vertices of one triangle batch (16-bit indices).
    static constexpr std::size_t kMaxVerticesPerDraw = kMaxQuadsPerDraw * 4;

    struct Stats {
        unsigned int drawCalls = 0;
        std::size_t quads = 0;
        std::size_t triangles = 0;
        // Draw calls whose texture differs from the one before.
        unsigned int textureBinds = 0;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame on the view's framebuffer: cleared to the view's clear colour, viewport by
    // its resolution policy, projection over its design size. Resets the frame's counts.
    void beginFrame(GLView* view);
    // Draws what is pending; the frame's counts become the last frame's.
    void endFrame();

    // Room for `count` quads drawn with the material: 4 vertices each, corners in the order
    // bottom-left, bottom-right, top-left, top-right. Valid until the next call on the renderer.
    Vertex* allocateQuads(const Material& material, std::size_t count);
    // Quads given in node space (corners as above), transformed into world points on the way.
    void drawQuads(const Material& material, const Vertex* localQuads, std::size_t quadCount,
                   const AffineTransform& nodeToWorld);
    // Indexed triangles; the indices count from this call's first vertex.
    void drawTriangles(const Material& material, const Vertex* vertices, std::size_t vertexCount,
                       const std::uint16_t* indices, std::size_t indexCount);
    // Draws everything pending now.
    void flush();

    // Later drawing goes to the framebuffer (pixels big) whose projection covers sizeInPoints
    // with the origin at the lower left. Nested targets restore the outer one when popped.
    void pushRenderTarget(unsigned int framebuffer, int pixelsWide, int pixelsHigh, const Size& sizeInPoints);
    void popRenderTarget();
    bool hasRenderTarget() const { return !_targets.empty(); }
    // Fills the whole current target with the colour, scissor rectangles aside.
    void clearRenderTarget(const Color4F& color);
    // Clips later drawing to the rectangle in world points; nested rectangles intersect.
    void pushScissor(const Rect& worldRect);
    void popScissor();

    const Mat4& getProjection() const;
    // Quads one draw call takes on this GL (kMaxQuadsPerDraw or kMaxQuadsPerWideDraw).
    std::size_t getMaxQuadsPerBatch() const { return _quadsPerBatch; }
    // Counts since the frame began (including render-target drawing during it).
    const Stats& getStats() const { return _stats; }
    const Stats& getLastFrameStats() const { return _lastFrameStats; }

private:
    struct Target {
        unsigned int framebuffer = 0;
        Rect viewport;
        Size points;
        Mat4 projection;
        std::vector<Rect> scissors;
    };
    struct Command {
        Material material;
        RefPtr<Texture2D> texture;
        RefPtr<GLProgramState> programState;
        bool triangles = false;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    Command& commandFor(const Material& material, bool triangles, std::size_t vertexCount);
    Vertex* reserveVertices(std::size_t count);
    // Makes the GL buffers once a context is current (the first frame or render target).
    void createBuffers();
    // Copies the pending vertices and triangle indices into the next buffers of the ring.
    void upload();
    void bindTarget(const Target& target) const;
    void applyScissor(const Target& target) const;
    void drawCommand(const Command& command);

    std::vector<Vertex> _vertices;
    std::size_t _vertexCount = 0;
    std::vector<std::uint16_t> _indices;
    std::size_t _indexCount = 0;
    std::vector<Command> _commands;
    std::vector<Target> _targets;

    static constexpr std::size_t kBufferRing = 3;
    struct StreamBuffer {
        unsigned int name = 0;
        std::size_t capacityBytes = 0;
    };
    StreamBuffer _vertexBuffers[kBufferRing];
    StreamBuffer _triangleIndexBuffers[kBufferRing];
    std::size_t _ringSlot = 0;
    unsigned int _quadIndexBuffer = 0;
    std::size_t _quadsPerBatch = kMaxQuadsPerDraw;
    // 32-bit quad indices where the driver has them, else 16-bit.
    bool _wideQuadIndices = false;
    const GLProgramState* _appliedState = nullptr;

    Stats _stats;
    Stats _lastFrameStats;
    // The texture of the frame's last draw call (0 before the first).
    unsigned int _lastDrawnTexture = 0;
};

} // namespace eng
