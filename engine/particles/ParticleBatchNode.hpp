#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scene/Node.hpp"

#include <cstddef>

namespace eng {

class ParticleSystemQuad;

// Draws the particle systems added to it in a single draw call. Children that share its texture
// and the blend function of the first of them are batched, up to `capacity` particles a frame;
// any other child (another texture, another blend function, not a particle system) draws on its
// own, after the batch. Batched systems draw their particles only, not children of their own.
class ParticleBatchNode : public Node {
public:
    static constexpr int kDefaultCapacity = 500;

    // The texture is retained; capacity is 1 or more. Autoreleased.
    static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);

    Texture2D* getTexture() const { return _texture.get(); }
    // Most particles drawn in one frame; the rest of a frame's particles are skipped (logged once).
    std::size_t getCapacity() const { return _capacity; }

    // A child with another texture is logged (it still draws, on its own).
    void addChild(Node* child, int localZOrder = 0, int tag = kInvalidTag) override;
    using Node::addChild;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

protected:
    friend struct AutoreleaseAccess;
    ParticleBatchNode() = default;

private:
    bool initWithTexture(Texture2D* texture, std::size_t capacity);
    // Null when the child draws on its own.
    const ParticleSystemQuad* batched(const Node* child, const ParticleSystemQuad* first) const;
    const ParticleSystemQuad* firstBatchable() const;
    std::size_t countBatchedQuads(const ParticleSystemQuad* first) const;
    void drawBatch(Renderer* renderer, const AffineTransform& nodeToWorld, const ParticleSystemQuad* first,
                   std::size_t quads);

    RefPtr<Texture2D> _texture;
    std::size_t _capacity = 1;
    bool _warnedOverCapacity = false;
};

} // namespace eng
