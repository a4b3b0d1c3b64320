// Shows the base picture where something is drawn: the drawing texture's coverage cuts it out.
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color * texture2D(u_texture1, v_texCoord).a;
}
