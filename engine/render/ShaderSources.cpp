/*
 * Holds GLSL source text in which one vertex shader feeds either fragment shader, so the varyings
 * must keep matching names and types.
 */
#include "engine/render/ShaderSources.hpp"

namespace eng::shaders {

const char* const kPositionTextureColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const kPositionTextureColorFrag = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

// The bracket is the dark colour's share. For a premultiplied black texel with alpha 0.5 and
// u_darkColor.a 1, it is (0.5 - 1) * 1 + 1 - 0 = 0.5, so the dark colour fades with coverage; with
// u_darkColor.a 0 it is 1 - texel.rgb.
const char* const kTwoColorTintFrag = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec4 u_darkColor;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor.rgb = ((texel.a - 1.0) * u_darkColor.a + 1.0 - texel.rgb) * u_darkColor.rgb
                       + texel.rgb * v_fragmentColor.rgb;
    gl_FragColor.a = texel.a * v_fragmentColor.a;
}
)";

} // namespace eng::shaders
