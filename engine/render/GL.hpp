#pragma once

// The one place the OpenGL ES 2.0 headers come from; both context backends expose the same API.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
