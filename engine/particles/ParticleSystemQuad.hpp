#pragma once

#include "engine/base/RefPtr.hpp"
#include "engine/particles/ParticleEmitter.hpp"
#include "engine/render/BlendFunc.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scene/Node.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

struct Vertex;

// A particle effect in the scene: emits from its anchor point and draws each particle as a
// textured, tinted, spun square. It advances in its per-frame update, so pausing the node (or
// leaving the running scene) freezes it. A one-shot effect (finite duration) removes itself from
// its parent, with clean-up, once it has stopped and its last particle has died.
class ParticleSystemQuad : public Node {
public:
    // Where particles live once born.
    enum class PositionType {
        // In the world: moving the system or its ancestors leaves them where they are.
        Free,
        // In the parent: moving the system leaves them, moving the parent carries them.
        Relative,
        // In the system: they move with it.
        Grouped,
    };

    // Reads the effect file (resolved through FileUtils) and its texture. Autoreleased; never null:
    // a file that cannot be read gives an effect that shows nothing and removes itself (logged).
    static ParticleSystemQuad* create(const std::string& effectFile);

    // Emits again from the start of the duration; live particles vanish.
    void resetSystem();
    // Ends emission; live particles play out their lives.
    void stopSystem();
    // Still emitting.
    bool isActive() const { return _emitter.isActive(); }
    std::size_t getParticleCount() const { return _emitter.getParticleCount(); }

    // Seconds of emission; ParticleConfig::kDurationInfinity for endless.
    void setDuration(float seconds) { _emitter.setDuration(seconds); }
    float getDuration() const { return _emitter.getDuration(); }
    // Most particles alive at once (0 or more); surplus live ones vanish. The rate stays.
    void setTotalParticles(int count) { _emitter.setTotalParticles(count); }
    int getTotalParticles() const { return _emitter.getTotalParticles(); }

    // Free by default. Set it before the effect runs: live particles keep their origins in the old
    // type's space and would jump.
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    // On by default when the file's duration is finite.
    void setAutoRemoveOnFinish(bool autoRemove) { _autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    // Fixes the random draws, so that the effect plays the same on every run.
    void setRandomSeed(std::uint32_t seed) { _emitter.setSeed(seed); }

    // Borrowed; null when the effect has no picture (particles then draw as plain squares).
    Texture2D* getTexture() const { return _texture.get(); }
    // The file's blend function, adapted to the texture's premultiplied alpha.
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    // The effect file as given to create(), for log lines.
    const std::string& getEffectFile() const { return _effectFile; }

    // Writes one quad per live particle (corners as the renderer orders them) in world points,
    // given this node's node-to-world transform; returns how many it wrote, at most maxQuads.
    std::size_t writeQuads(Vertex* out, std::size_t maxQuads, const AffineTransform& nodeToWorld) const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    friend struct AutoreleaseAccess;
    ParticleSystemQuad();

private:
    static ParticleSystemQuad* createWith(const ParticleConfig& config, Texture2D* texture,
                                          const std::string& effectFile);
    bool initWithConfig(const ParticleConfig& config, Texture2D* texture, const std::string& effectFile);
    // The emitter origin in the space of the position type.
    Vec2 emissionOrigin() const;
    // Maps a birth origin from the position type's space into node space.
    AffineTransform originToNode(const AffineTransform& nodeToWorld) const;
    void removeSelfWhenFinished();

    ParticleEmitter _emitter;
    RefPtr<Texture2D> _texture;
    BlendFunc _blendFunc;
    bool _textureFlippedVertically = false;
    PositionType _positionType = PositionType::Free;
    bool _autoRemoveOnFinish = false;
    std::string _effectFile;
};

} // namespace eng
