/*
 * Collects quads and triangles into CPU arrays and draws them in as few GL calls as their order
 * allows. Submissions extend the last command when the material and kind match, otherwise they
 * start a new one; flush uploads the arrays and draws the commands in sequence. A stack of targets
 * holds the framebuffer, viewport, projection and scissors in use. Whatever changes that state
 * flushes first, because queued commands carry no target of their own and are drawn under the one
 * on top. Drawing therefore belongs between beginFrame and endFrame, or between pushRenderTarget
 * and popRenderTarget.
 */
#include "engine/render/Renderer.hpp"

#include "engine/render/GLProgramCache.hpp"
#include "engine/render/GLStateCache.hpp"
#include "engine/render/GLView.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace eng {

namespace {

// The orthographic projections reach this far to either side of z = 0.
constexpr float kProjectionDepth = 1024.0f;
// Counted in vertices: room for 1024 quads before the array first grows.
constexpr std::size_t kInitialVertexCapacity = 4096;

// Untextured geometry samples this one white texel, so it shares the sprites' program.
Texture2D* whiteTexture() {
    static Texture2D* white = [] {
        const std::uint8_t texel[4] = {255, 255, 255, 255};
        Texture2D* texture = Texture2D::createWithData(texel, Texture2D::PixelFormat::RGBA8888, 1, 1, true);
        if (texture) {
            // The static pointer needs a reference of its own to keep the texture past this call.
            texture->retain();
        }
        return texture;
    }();
    return white;
}

GLProgramState* defaultProgramState() {
    return GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::kPositionTextureColor);
}

// Two triangles per quad over the corners bottom-left, bottom-right, top-left, top-right.
template <typename Index> std::vector<Index> quadIndices(std::size_t quads) {
    std::vector<Index> indices(quads * 6);
    for (std::size_t quad = 0; quad < quads; ++quad) {
        const auto first = static_cast<Index>(quad * 4);
        // Quad 2 starts at vertex 8 and gets 8, 9, 10 and 10, 9, 11; both triangles share the edge
        // 9-10 and wind the same way.
        Index* out = &indices[quad * 6];
        out[0] = first;
        out[1] = static_cast<Index>(first + 1);
        out[2] = static_cast<Index>(first + 2);
        out[3] = static_cast<Index>(first + 2);
        out[4] = static_cast<Index>(first + 1);
        out[5] = static_cast<Index>(first + 3);
    }
    return indices;
}

template <typename Index> void uploadQuadIndices(std::size_t quads) {
    const std::vector<Index> indices = quadIndices<Index>(quads);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(Index)),
                 indices.data(), GL_STATIC_DRAW);
}

bool hasWideIndices() {
    // glGetString gives null without a current context; that counts as no support and leaves the
    // 16-bit indices in use.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_OES_element_index_uint") != nullptr;
}

Rect intersection(const Rect& a, const Rect& b) {
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    // Rectangles that do not overlap give a size of zero, not a negative one, which glScissor
    // would reject: spans 0..10 and 20..30 give max(0, 10 - 20) = 0.
    return {minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY)};
}

} // namespace

Renderer::Renderer() {
    // The array is sized, not just reserved, because vertices are written by index; _vertexCount
    // tells how much of it is in use.
    _vertices.resize(kInitialVertexCapacity);
}

Renderer::~Renderer() {
    std::vector<GLuint> buffers = {_quadIndexBuffer};
    for (std::size_t slot = 0; slot < kBufferRing; ++slot) {
        buffers.push_back(_vertexBuffers[slot].name);
        buffers.push_back(_triangleIndexBuffers[slot].name);
    }
    for (GLuint buffer : buffers) {
        // The names are still 0 if no frame or target was ever begun, as createBuffers makes them
        // at that point.
        if (buffer != 0) {
            // GL may hand out a deleted name again, and a cache that still took it for bound would
            // skip a bind that is needed.
            GLStateCache::forgetBuffer(buffer);
            glDeleteBuffers(1, &buffer);
        }
    }
}

void Renderer::beginFrame(GLView* view) {
    assert(view && "Renderer::beginFrame needs a view");
    assert(_targets.empty() && "Renderer::beginFrame inside an unfinished render target");
    // Whatever ran since the last frame may have changed GL state, so the cached bindings are
    // dropped before createBuffers binds through the cache.
    GLStateCache::invalidate();
    createBuffers();
    _stats = Stats();
    _lastDrawnTexture = 0;
    const Size frame = view->getFrameSize();
    glBindFramebuffer(GL_FRAMEBUFFER, view->getFramebuffer());
    // glClear obeys the scissor box, so a leftover one would keep part of the frame from being
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The whole frame is set up and cleared first; bindTarget below then narrows the viewport to
    // the view's own rectangle, which may leave borders in the clear colour.
    glViewport(0, 0, static_cast<GLsizei>(frame.width), static_cast<GLsizei>(frame.height));
    const Color4F& clear = view->getClearColor();
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    Target screen;
    screen.framebuffer = view->getFramebuffer();
    screen.viewport = view->getViewportRect();
    screen.points = view->getDesignResolutionSize();
    screen.projection = Mat4::orthographic(0.0f, screen.points.width, 0.0f, screen.points.height,
                                           -kProjectionDepth, kProjectionDepth);
    _targets.push_back(screen);
    bindTarget(screen);
}

void Renderer::endFrame() {
    // Must precede clearing the stack, since drawing takes its projection from the top target; it
    // also gets the last draw calls into the stats copied below.
    flush();
    _targets.clear();
    _lastFrameStats = _stats;
}

// Growing may move the array, so the returned pointer holds until the next reservation. With 4096
// slots and 4000 in use, a request for 200 needs 4200 and grows the array to 8192.
Vertex* Renderer::reserveVertices(std::size_t count) {
    const std::size_t needed = _vertexCount + count;
    if (needed > _vertices.size()) {
        _vertices.resize(std::max(needed, _vertices.size() * 2));
    }
    Vertex* first = &_vertices[_vertexCount];
    _vertexCount = needed;
    return first;
}

// Looks at the last command alone: joining an earlier one would draw the new shapes beneath what
// was submitted in between. A new command records the current vertex and index counts as its
// start, so callers must call this before they add their data.
Renderer::Command& Renderer::commandFor(const Material& material, bool triangles, std::size_t vertexCount) {
    if (!_commands.empty()) {
        Command& last = _commands.back();
        // Triangles are limited by what their 16-bit indices can address, quads by the length of
        // the shared index buffer.
        const std::size_t limit = triangles ? kMaxVerticesPerDraw : _quadsPerBatch * 4;
        if (last.triangles == triangles && last.material == material &&
            last.vertexCount + vertexCount <= limit) {
            return last;
        }
    }
    // Quads index from their command's first vertex in steps of four.
    Command command;
    command.material = material;
    command.texture = material.texture;
    // The comparison above uses the material as given, so a null program state and the default one
    // passed explicitly do not merge.
    command.programState = material.programState ? material.programState : defaultProgramState();
    command.triangles = triangles;
    command.firstVertex = _vertexCount;
    command.firstIndex = _indexCount;
    _commands.push_back(std::move(command));
    return _commands.back();
}

// The caller must fill all count * 4 vertices, already transformed and in the corner order of
// quadIndices; the memory can still hold vertices from an earlier flush. The pointer must not be
// kept across another submission, which may move the array.
Vertex* Renderer::allocateQuads(const Material& material, std::size_t count) {
    assert(count <= kMaxQuadsPerDraw && "Renderer::allocateQuads: too many quads in one call");
    assert(hasRenderTarget() && "Renderer: drawing outside a frame or render target");
    Command& command = commandFor(material, false, count * 4);
    command.vertexCount += count * 4;
    _stats.quads += count;
    return reserveVertices(count * 4);
}

// Transforms on the CPU, so quads from nodes with different transforms can share one draw call.
// Longer runs are split to respect the limit of allocateQuads.
void Renderer::drawQuads(const Material& material, const Vertex* localQuads, std::size_t quadCount,
                         const AffineTransform& t) {
    while (quadCount > 0) {
        const std::size_t batch = std::min(quadCount, kMaxQuadsPerDraw);
        Vertex* out = allocateQuads(material, batch);
        for (std::size_t i = 0; i < batch * 4; ++i) {
            const Vertex& local = localQuads[i];
            // With a = 2, c = 0 and tx = 10, a local x of 5 lands at 2 * 5 + 0 + 10 = 20.
            out[i] = {t.a * local.x + t.c * local.y + t.tx, t.b * local.x + t.d * local.y + t.ty, local.color,
                      local.u, local.v};
        }
        localQuads += batch * 4;
        quadCount -= batch;
    }
}

// Unlike drawQuads this applies no transform: the vertices are copied as they are. Indices count
// from the first vertex passed in.
void Renderer::drawTriangles(const Material& material, const Vertex* vertices, std::size_t vertexCount,
                             const std::uint16_t* indices, std::size_t indexCount) {
    assert(vertexCount <= kMaxVerticesPerDraw && "Renderer::drawTriangles: too many vertices in one call");
    assert(hasRenderTarget() && "Renderer: drawing outside a frame or render target");
    if (vertexCount == 0 || indexCount == 0) {
        return;
    }
    Command& command = commandFor(material, true, vertexCount);
    // Indices are shifted past the vertices already in the command: after an earlier batch of 4
    // vertices, 0, 1, 2 become 4, 5, 6. The base must be taken before vertexCount grows, and it
    // fits 16 bits as long as kMaxVerticesPerDraw does.
    const auto base = static_cast<std::uint16_t>(command.vertexCount);
    if (_indexCount + indexCount > _indices.size()) {
        _indices.resize(std::max(_indexCount + indexCount, _indices.size() * 2));
    }
    for (std::size_t i = 0; i < indexCount; ++i) {
        assert(indices[i] < vertexCount && "Renderer::drawTriangles: index past the vertices");
        _indices[_indexCount + i] = static_cast<std::uint16_t>(base + indices[i]);
    }
    _indexCount += indexCount;
    command.indexCount += indexCount;
    command.vertexCount += vertexCount;
    std::memcpy(reserveVertices(vertexCount), vertices, vertexCount * sizeof(Vertex));
    _stats.triangles += indexCount / 3;
}

// Runs at the first frame or target instead of in the constructor, which makes no GL calls; later
// calls return at once.
void Renderer::createBuffers() {
    if (_quadIndexBuffer != 0) {
        return;
    }
    // Has to be settled before the upload below, as it decides both the length and the element
    // type of the quad index buffer.
    if (hasWideIndices()) {
        _quadsPerBatch = kMaxQuadsPerWideDraw;
        _wideQuadIndices = true;
    }
    for (std::size_t slot = 0; slot < kBufferRing; ++slot) {
        glGenBuffers(1, &_vertexBuffers[slot].name);
        glGenBuffers(1, &_triangleIndexBuffers[slot].name);
    }
    glGenBuffers(1, &_quadIndexBuffer);
    GLStateCache::bindElementArrayBuffer(_quadIndexBuffer);
    if (_wideQuadIndices) {
        uploadQuadIndices<std::uint32_t>(_quadsPerBatch);
    } else {
        uploadQuadIndices<std::uint16_t>(_quadsPerBatch);
    }
}

namespace {

// Fills the buffer from the start, growing its storage (doubling) only when the data outgrows it.
void streamInto(GLenum target, std::size_t& capacityBytes, const void* data, std::size_t bytes) {
    // With 1000 bytes of storage, 1200 bytes of data grow it to 2000, while 5000 bytes get exactly
    // 5000. The null pointer allocates without filling; the copy below brings the data.
    if (bytes > capacityBytes) {
        capacityBytes = std::max(bytes, capacityBytes * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacityBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

} // namespace

void Renderer::upload() {
    // Moves to the next buffer of the ring, so that this flush does not overwrite the one the GPU
    // may still be reading for the previous flush. drawCommand uses the same slot to find the
    // triangle indices.
    _ringSlot = (_ringSlot + 1) % kBufferRing;
    StreamBuffer& vertices = _vertexBuffers[_ringSlot];
    GLStateCache::bindArrayBuffer(vertices.name);
    streamInto(GL_ARRAY_BUFFER, vertices.capacityBytes, _vertices.data(), _vertexCount * sizeof(Vertex));
    // Quads use the fixed index buffer, so a batch without triangles has no indices to send.
    if (_indexCount > 0) {
        StreamBuffer& indices = _triangleIndexBuffers[_ringSlot];
        GLStateCache::bindElementArrayBuffer(indices.name);
        streamInto(GL_ELEMENT_ARRAY_BUFFER, indices.capacityBytes, _indices.data(),
                   _indexCount * sizeof(std::uint16_t));
    }
}

void Renderer::flush() {
    if (_commands.empty()) {
        return;
    }
    upload();
    glEnableVertexAttribArray(GLProgram::kAttributePosition);
    glEnableVertexAttribArray(GLProgram::kAttributeColor);
    glEnableVertexAttribArray(GLProgram::kAttributeTexCoord);
    // Forces the first command to apply its program state again, since the projection may differ
    // from that of the previous flush. Within one flush it cannot change.
    _appliedState = nullptr;
    for (const Command& command : _commands) {
        drawCommand(command);
    }
    // Drops the references the commands held on textures and program states; the vertex and index
    // arrays keep their size for the next batch.
    _commands.clear();
    _vertexCount = 0;
    _indexCount = 0;
}

void Renderer::drawCommand(const Command& command) {
    if (command.programState.get() != _appliedState) {
        command.programState->apply(getProjection());
        _appliedState = command.programState.get();
    }
    Texture2D* texture = command.texture ? command.texture.get() : whiteTexture();
    const unsigned int textureName = texture ? texture->getName() : 0;
    // Counts changes of texture from one draw to the next; the bind itself is left to the state
    // cache.
    if (textureName != _lastDrawnTexture) {
        ++_stats.textureBinds;
        _lastDrawnTexture = textureName;
    }
    GLStateCache::bindTexture(0, textureName);
    GLStateCache::setBlendFunc(command.material.blend);

    // Not a real address but a byte offset into the vertex buffer that upload bound. Moving the
    // attributes to the command's first vertex lets its indices start from 0.
    const auto* base = reinterpret_cast<const char*>(command.firstVertex * sizeof(Vertex));
    glVertexAttribPointer(GLProgram::kAttributePosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          base + offsetof(Vertex, x));
    // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(GLProgram::kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          base + offsetof(Vertex, color));
    glVertexAttribPointer(GLProgram::kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          base + offsetof(Vertex, u));
    if (command.triangles) {
        GLStateCache::bindElementArrayBuffer(_triangleIndexBuffers[_ringSlot].name);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(std::uint16_t)));
    } else {
        GLStateCache::bindElementArrayBuffer(_quadIndexBuffer);
        // Four vertices make six indices: 12 vertices are 3 quads and 18 indices, read from the
        // start of the shared buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.vertexCount / 4 * 6),
                       _wideQuadIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, nullptr);
    }
    ++_stats.drawCalls;
}

void Renderer::pushRenderTarget(GLuint framebuffer, int pixelsWide, int pixelsHigh,
                                const Size& sizeInPoints) {
    // What is queued belongs to the previous target and has to be drawn before the framebuffer
    // changes.
    flush();
    // An empty stack means drawing outside a frame, so the preparation beginFrame would have done
    // happens here.
    if (_targets.empty()) {
        GLStateCache::invalidate();
        createBuffers();
    }
    // A new target starts without scissors: clipping set on the outer target does not apply
    // inside, and returns with bindTarget when this one is popped.
    Target target;
    target.framebuffer = framebuffer;
    target.viewport = Rect(0.0f, 0.0f, static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
    target.points = sizeInPoints;
    target.projection = Mat4::orthographic(0.0f, sizeInPoints.width, 0.0f, sizeInPoints.height,
                                           -kProjectionDepth, kProjectionDepth);
    _targets.push_back(target);
    bindTarget(target);
}

void Renderer::popRenderTarget() {
    assert(!_targets.empty() && "Renderer::popRenderTarget without a pushed target");
    // Drawn while the target is still on the stack, because its projection is needed.
    flush();
    _targets.pop_back();
    if (_targets.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    bindTarget(_targets.back());
}

void Renderer::bindTarget(const Target& target) const {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(static_cast<GLint>(target.viewport.origin.x), static_cast<GLint>(target.viewport.origin.y),
               static_cast<GLsizei>(target.viewport.size.width),
               static_cast<GLsizei>(target.viewport.size.height));
    applyScissor(target);
}

// The scissor test is global GL state, so it is switched off explicitly when this target has no
// box; the previous target may have left one on.
void Renderer::applyScissor(const Target& target) const {
    if (target.scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& box = target.scissors.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(std::lround(box.origin.x)), static_cast<GLint>(std::lround(box.origin.y)),
              static_cast<GLsizei>(std::lround(box.size.width)),
              static_cast<GLsizei>(std::lround(box.size.height)));
}

void Renderer::clearRenderTarget(const Color4F& color) {
    assert(hasRenderTarget() && "Renderer::clearRenderTarget outside a render target");
    // Keeps the order of submission: shapes queued before the clear must be wiped by it, not drawn
    // over it. An active scissor limits the area cleared.
    flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::pushScissor(const Rect& worldRect) {
    assert(hasRenderTarget() && "Renderer::pushScissor outside a render target");
    // Shapes already queued must be drawn under the old clipping.
    flush();
    Target& target = _targets.back();
    // The rectangle comes in points but glScissor takes window pixels. A viewport 1920 wide over
    // 960 points gives a factor of 2, so with its origin at 0 a box at x = 100, 50 wide, becomes x
    // = 200, 100 wide.
    const float toPixelsX = target.viewport.size.width / target.points.width;
    const float toPixelsY = target.viewport.size.height / target.points.height;
    Rect pixels(target.viewport.origin.x + worldRect.origin.x * toPixelsX,
                target.viewport.origin.y + worldRect.origin.y * toPixelsY, worldRect.size.width * toPixelsX,
                worldRect.size.height * toPixelsY);
    if (!target.scissors.empty()) {
        // A nested box can shrink the visible area but not widen it. The stored box is already the
        // intersection, so applyScissor needs just the last one.
        pixels = intersection(pixels, target.scissors.back());
    }
    target.scissors.push_back(pixels);
    applyScissor(target);
}

void Renderer::popScissor() {
    assert(hasRenderTarget() && !_targets.back().scissors.empty() && "Renderer::popScissor without a push");
    // Draws the clipped content before the outer box, or none, takes effect again.
    flush();
    _targets.back().scissors.pop_back();
    applyScissor(_targets.back());
}

const Mat4& Renderer::getProjection() const {
    // Static so that a reference can be returned when there is no target.
    static const Mat4 identity;
    return _targets.empty() ? identity : _targets.back().projection;
}

} // namespace eng
