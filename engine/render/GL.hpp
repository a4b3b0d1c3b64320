#pragma once

// The one place the OpenGL ES 2.0 headers come from; both context backends expose the same API.
// Only the render module (and its own tests) may call GL: everything else draws through the
// renderer, render targets and textures. Elsewhere the engine builds with GL's prototypes off, so
// a GL call outside engine/render does not compile even through <GLES2/gl2.h>.
#ifndef BRAMBLO_GL_ACCESS
#error "GL calls belong in engine/render; draw through Renderer, RenderTarget and Texture2D"
#endif

#undef GL_GLES_PROTOTYPES
#define GL_GLES_PROTOTYPES 1
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
