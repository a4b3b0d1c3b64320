/*
 * Ties a particle emitter to a scene node. Creation reads the effect file into a config, loads its
 * texture and hands both to initWithConfig(), which builds the real emitter. Each update steps the
 * emitter and then checks whether the effect is over; drawing turns the live particles into
 * world-space quads. emissionOrigin() and originToNode() must agree on the space of each position
 * type, because the first fixes a particle's origin at birth and the second maps it back at every
 * draw.
 */
#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/base/MathConstants.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/particles/ParticleConfigReader.hpp"
#include "engine/particles/ParticleTexture.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/PlistReader.hpp"
#include "engine/platform/Value.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Vertex.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kMaxChannel = 255.0f;

// Files are authored for straight alpha; a premultiplied texture takes its colour as it is.
BlendFunc adaptToTexture(const BlendFunc& authored, const Texture2D* texture) {
    // Only SrcAlpha is replaced, as it would multiply in the alpha such a texture already carries;
    // any other source factor stays as authored.
    if (!texture || !texture->hasPremultipliedAlpha() || authored.src != BlendFactor::SrcAlpha) {
        return authored;
    }
    return BlendFunc(BlendFactor::One, authored.dst);
}

Color4B vertexColor(const Color4F& particle, const Color4F& tint, bool premultiply) {
    const float alpha = std::clamp(particle.a, 0.0f, 1.0f) * tint.a;
    // Premultiplied texels need a vertex colour scaled by the same alpha: red 1 at alpha 0.5 under
    // a white, opaque tint goes out as red 0.5.
    const float scale = premultiply ? alpha : 1.0f;
    return Color4B(Color4F(particle.r * tint.r * scale, particle.g * tint.g * scale,
                           particle.b * tint.b * scale, alpha));
}
} // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& effectFile) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(effectFile);
    Value root;
    ParticleConfig config;
    if (!PlistReader::readFile(effectFile, root) || !ParticleConfigReader::read(root, effectFile, config)) {
        log("ParticleSystem: %s cannot be read; the effect shows nothing", effectFile.c_str());
        MissingContent::note(MissingContent::Kind::Particle, effectFile);
        return createWith(ParticleConfig(), nullptr, effectFile);
    }
    // The texture lookup needs the full path to find a picture beside the effect file, while the
    // node keeps the name as given.
    return createWith(config, ParticleTexture::load(config, fullPath), effectFile);
}

ParticleSystemQuad* ParticleSystemQuad::createWith(const ParticleConfig& config, Texture2D* texture,
                                                   const std::string& effectFile) {
    return makeAutoreleased<ParticleSystemQuad>(&ParticleSystemQuad::initWithConfig, config, texture, effectFile);
}

// The emitter has no default constructor, so an empty config fills its place until
// initWithConfig() replaces it.
ParticleSystemQuad::ParticleSystemQuad() : _emitter(ParticleConfig(), 0) {}

bool ParticleSystemQuad::initWithConfig(const ParticleConfig& config, Texture2D* texture,
                                        const std::string& effectFile) {
    _emitter = ParticleEmitter(config, ParticleRandom::nextDefaultSeed());
    _texture = texture;
    _blendFunc = adaptToTexture(config.blendFunc, texture);
    _textureFlippedVertically = config.textureFlippedVertically;
    // Decided once from the config's duration; a later setDuration() leaves this flag as it is.
    _autoRemoveOnFinish = !config.isEndless();
    _effectFile = effectFile;
    return init();
}

void ParticleSystemQuad::resetSystem() {
    _emitter.reset();
}

void ParticleSystemQuad::stopSystem() {
    _emitter.stop();
}

// Scheduled on every entry, since a removal with clean-up drops the update.
void ParticleSystemQuad::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystemQuad::update(float dt) {
    _emitter.update(dt, emissionOrigin());
    // An effect ended early by stopSystem() also leaves through here, once its last particle has
    // died.
    if (_autoRemoveOnFinish && _emitter.isFinished()) {
        removeSelfWhenFinished();
    }
}

// The pool keeps the node alive to the end of the frame, so nothing after this call inside the
// scheduler's loop touches a deleted node.
void ParticleSystemQuad::removeSelfWhenFinished() {
    // The autorelease pays back this retain later. Both must come before the removal, which may
    // give up the last other reference to the node.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

Vec2 ParticleSystemQuad::emissionOrigin() const {
    const Vec2 anchor = getAnchorPointInPoints();
    switch (_positionType) {
    case PositionType::Free:
        return getNodeToWorldTransform().apply(anchor);
    case PositionType::Relative:
        return getNodeToParentTransform().apply(anchor);
    case PositionType::Grouped:
        break;
    }
    return anchor;
}

// Undoes what emissionOrigin() applied, but with the node's present transform. For a Free,
// unrotated and unscaled node, a particle born at world x 100 while the node was there maps to x
// -20 once the node has moved to 120, so it stays put on screen.
AffineTransform ParticleSystemQuad::originToNode(const AffineTransform& nodeToWorld) const {
    switch (_positionType) {
    case PositionType::Free:
        return nodeToWorld.inverse();
    case PositionType::Relative:
        return getParentToNodeTransform();
    case PositionType::Grouped:
        break;
    }
    return AffineTransform::IDENTITY;
}

// The caller provides room for four vertices per quad, for the smaller of maxQuads and the live
// count.
std::size_t ParticleSystemQuad::writeQuads(Vertex* out, std::size_t maxQuads,
                                           const AffineTransform& nodeToWorld) const {
    const std::vector<Particle>& particles = _emitter.getParticles();
    const std::size_t count = std::min(maxQuads, particles.size());
    const AffineTransform toNode = originToNode(nodeToWorld);
    const Color3B& color = getDisplayedColor();
    const Color4F tint(color.r / kMaxChannel, color.g / kMaxChannel, color.b / kMaxChannel,
                       getDisplayedOpacity() / kMaxChannel);
    const bool premultiply = _texture && _texture->hasPremultipliedAlpha();
    // Unflipped, v is 0 along the quad's top edge and 1 along its bottom; flipping swaps the two.
    const float vTop = _textureFlippedVertically ? 1.0f : 0.0f;
    const float vBottom = 1.0f - vTop;

    for (std::size_t i = 0; i < count; ++i) {
        const Particle& p = particles[i];
        // Only the birth origin changes space. The particle's own offset is added in node axes, so
        // the node's rotation and scale act on it for every position type.
        const Vec2 centre = toNode.apply(p.origin) + p.position;
        const float half = p.size * 0.5f;
        // Clockwise spin: the quad's x axis turns to (cos, -sin), its y axis to (sin, cos).
        const float radians = p.spin * kDegreesToRadians;
        const Vec2 axisX = Vec2(std::cos(radians), -std::sin(radians)) * half;
        // A quarter turn counter-clockwise from axisX, already scaled by half the size: size 10 at
        // spin 90 gives axisX (0, -5) and axisY (5, 0).
        const Vec2 axisY = Vec2(-axisX.y, axisX.x);
        const Color4B vertex = vertexColor(p.color, tint, premultiply);

        Vertex* quad = out + i * 4;
        // Bottom left, bottom right, top left, top right at zero spin; us and vs below follow the
        // same order.
        const Vec2 corners[4] = {centre - axisX - axisY, centre + axisX - axisY, centre - axisX + axisY,
                                 centre + axisX + axisY};
        const float us[4] = {0.0f, 1.0f, 0.0f, 1.0f};
        const float vs[4] = {vBottom, vBottom, vTop, vTop};
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 world = nodeToWorld.apply(corners[corner]);
            quad[corner] = Vertex{world.x, world.y, vertex, us[corner], vs[corner]};
        }
    }
    return count;
}

void ParticleSystemQuad::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    // Capped before the allocation, so the same count sizes the buffer and limits writeQuads().
    // Particles past the cap are simulated but not drawn.
    const std::size_t count = std::min(_emitter.getParticleCount(), Renderer::kMaxQuadsPerDraw);
    if (count == 0) {
        return;
    }
    const Material material{_texture.get(), nullptr, _blendFunc};
    writeQuads(renderer->allocateQuads(material, count), count, nodeToWorld);
}

} // namespace eng
