#pragma once

#include "engine/platform/Value.hpp"

#include <string>

namespace eng {

// Reads XML property lists (the layout texture packers and particle designers write) into a
// Value tree. Binary plists and malformed XML are rejected with a log line naming the file.
class PlistReader {
public:
    // The file is resolved through FileUtils; false with a log line on any error.
    static bool readFile(const std::string& filename, Value& out);
    // sourceName only labels log lines.
    static bool readString(const std::string& text, const std::string& sourceName, Value& out);
};

} // namespace eng
