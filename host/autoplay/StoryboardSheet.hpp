#pragma once

#include <string>
#include <utility>
#include <vector>

// One sheet of the robot's step pictures in order, each scaled down and labelled beneath.
namespace StoryboardSheet {

constexpr int kColumns = 4;
constexpr int kCellWidth = 240;
constexpr int kLabelHeight = 30;
constexpr float kLabelPixels = 17.0f;
constexpr const char* kFontFile = "Fonts/Comfortaa-Regular.ttf";

// Reads DIR/NAME.png for each (name, label) and writes the sheet to `path`; false (logged) when
// no picture could be read or the sheet cannot be written.
bool write(const std::string& dir, const std::vector<std::pair<std::string, std::string>>& cells,
           const std::string& path);

} // namespace StoryboardSheet
