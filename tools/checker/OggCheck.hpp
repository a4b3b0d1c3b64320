#pragma once

#include <string>

// Decodes an Ogg Vorbis file to its end: "" when every page is whole and the stream ends with
// its last page, else what is wrong (a file cut short, a damaged page, an undecodable packet).
std::string oggProblem(const std::string& bytes);
