#pragma once

#include <rapidjson/document.h>
#include <string>

// Reads one key of a table row: a missing key, or one of another type, reads as 0 or "".
namespace JsonRow {

int readInt(const rapidjson::Value& row, const char* key);
std::string readString(const rapidjson::Value& row, const char* key);

} // namespace JsonRow
