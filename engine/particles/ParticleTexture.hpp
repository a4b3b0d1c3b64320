#pragma once

#include <string>

namespace eng {

struct ParticleConfig;
class Texture2D;

// Finds the texture of an effect: the named file beside the effect file, else the copy embedded
// in it, decoded once and cached in the TextureCache under the path the named file would have.
class ParticleTexture {
public:
    // effectPath is the effect file's full path. Borrowed (the cache holds it); null, with a log
    // line naming the file, when neither source gives a picture.
    static Texture2D* load(const ParticleConfig& config, const std::string& effectPath);
};

} // namespace eng
