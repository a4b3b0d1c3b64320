/*
 * Draws the particles of matching child systems through one quad allocation, then visits the
 * remaining children normally. On each visit the first visible system with the batch's texture
 * sets the blend function that others must share to join. The counting, writing and visiting
 * passes all ask batched(), so they agree on which children belong to the batch.
 */
#include "engine/particles/ParticleBatchNode.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

#include <algorithm>
#include <cassert>

namespace eng {

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    assert(capacity > 0 && "a particle batch needs room for at least one particle");
    // Raised to 1 while still signed: if cast first, -5 would become a huge size and end up as the
    // largest capacity allowed.
    const auto clamped = static_cast<std::size_t>(std::max(capacity, 1));
    return makeAutoreleased<ParticleBatchNode>(&ParticleBatchNode::initWithTexture, texture,
                                               std::min(clamped, Renderer::kMaxQuadsPerDraw));
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, std::size_t capacity) {
    _texture = texture;
    _capacity = capacity;
    return init();
}

// The child is added either way. The texture is compared again on every visit, so a system whose
// texture changes later can join or leave the batch.
void ParticleBatchNode::addChild(Node* child, int localZOrder, int tag) {
    const auto* system = dynamic_cast<const ParticleSystemQuad*>(child);
    if (system && system->getTexture() != _texture.get()) {
        log("ParticleBatchNode: %s has another texture than its batch; it draws on its own",
            system->getEffectFile().c_str());
    }
    Node::addChild(child, localZOrder, tag);
}

// A null `first` skips the blend test, which is how firstBatchable() finds the system that sets
// it.
const ParticleSystemQuad* ParticleBatchNode::batched(const Node* child,
                                                     const ParticleSystemQuad* first) const {
    const auto* system = dynamic_cast<const ParticleSystemQuad*>(child);
    if (!system || !system->isVisible() || system->getTexture() != _texture.get()) {
        return nullptr;
    }
    return !first || system->getBlendFunc() == first->getBlendFunc() ? system : nullptr;
}

const ParticleSystemQuad* ParticleBatchNode::firstBatchable() const {
    for (const Node* child : getChildren()) {
        if (const ParticleSystemQuad* system = batched(child, nullptr)) {
            return system;
        }
    }
    return nullptr;
}

std::size_t ParticleBatchNode::countBatchedQuads(const ParticleSystemQuad* first) const {
    std::size_t quads = 0;
    for (const Node* child : getChildren()) {
        if (const ParticleSystemQuad* system = batched(child, first)) {
            quads += system->getParticleCount();
        }
    }
    return quads;
}

void ParticleBatchNode::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    const ParticleSystemQuad* first = firstBatchable();
    if (first) {
        const std::size_t quads = countBatchedQuads(first);
        // The flag is never reset, so a node logs this once however often it overflows.
        if (quads > _capacity && !_warnedOverCapacity) {
            log("ParticleBatchNode: %zu particles exceed the capacity of %zu; the rest are not drawn", quads,
                _capacity);
            _warnedOverCapacity = true;
        }
        drawBatch(renderer, nodeToWorld, first, std::min(quads, _capacity));
    }
    // If no first system was found, batched() is null for every child and all of them are visited
    // here.
    for (Node* child : getChildren()) {
        if (!batched(child, first)) {
            child->visit(renderer, nodeToWorld);
        }
    }
}

void ParticleBatchNode::drawBatch(Renderer* renderer, const AffineTransform& nodeToWorld,
                                  const ParticleSystemQuad* first, std::size_t quads) {
    // Matching systems may have no live particles; then no quads are requested.
    if (quads == 0) {
        return;
    }
    const Material material{_texture.get(), nullptr, first->getBlendFunc()};
    Vertex* out = renderer->allocateQuads(material, quads);
    std::size_t written = 0;
    for (const Node* child : getChildren()) {
        if (const ParticleSystemQuad* system = batched(child, first)) {
            // Each system is offered the room still left: with 500 quads and two systems of 300
            // particles, the second gets room for 200. A quad takes 4 vertices, hence the offset.
            written += system->writeQuads(out + written * 4, quads - written,
                                          nodeToWorld * system->getNodeToParentTransform());
        }
    }
}

} // namespace eng
