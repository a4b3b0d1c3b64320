#pragma once

#include <png.h>

namespace eng {

// libpng's handlers for the row reader and writer: an error's message goes to the std::string
// given as libpng's error pointer and the call leaves by longjmp; warnings are dropped.
void keepPngProblem(png_structp png, png_const_charp message);
void ignorePngWarning(png_structp png, png_const_charp message);

} // namespace eng
