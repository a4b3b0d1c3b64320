#pragma once

namespace eng::shaders {

// The built-in shaders, GLSL ES 1.00, the same on every backend. Vertices arrive in world points
// and u_MVPMatrix maps them to clip space; the fragment is the texel times the vertex colour.
extern const char* const kPositionTextureColorVert;
extern const char* const kPositionTextureColorFrag;

} // namespace eng::shaders
