#pragma once

namespace eng::shaders {

// The built-in shaders, GLSL ES 1.00, the same on every backend. Vertices arrive in world points
// and u_MVPMatrix maps them to clip space; the fragment is the texel times the vertex colour.
extern const char* const kPositionTextureColorVert;
extern const char* const kPositionTextureColorFrag;
// The texel's black turns into u_darkColor.rgb and its white into the vertex colour, in between
// in proportion. u_darkColor.a is 1 when texel and vertex colour are premultiplied (the dark
// colour then too), 0 when straight.
extern const char* const kTwoColorTintFrag;

} // namespace eng::shaders
