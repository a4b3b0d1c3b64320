/*
 * Turns a libpng error into a stored message and a jump back to the caller's setjmp.
 */
#include "engine/render/PngProblems.hpp"

#include <string>

namespace eng {

void keepPngProblem(png_structp png, png_const_charp message) {
    auto* problem = static_cast<std::string*>(png_get_error_ptr(png));
    *problem = message;
    // libpng requires that an error handler never returns.
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

} // namespace eng
