#pragma once

#include "engine/base/Color.hpp"

#include <rapidjson/document.h>

#include <string>

// Reading helpers for the skeleton loader: typed fields with defaults, a warning naming the file
// and the field when a value has the wrong type.
namespace eng::detail {

// The export layout a file uses; they differ in curves, key names and colour timelines.
enum class JsonLayout { Version3, Version4 };

struct JsonContext {
    std::string source;
    float scale = 1.0f;
    JsonLayout layout = JsonLayout::Version3;

    void warn(const char* format, ...) const __attribute__((format(printf, 2, 3)));
};

// `owner` names the record in log lines, for example "bone 'arm'".
float readFloat(const JsonContext& context, const rapidjson::Value& object, const char* key, float fallback,
                const std::string& owner);
int readInt(const JsonContext& context, const rapidjson::Value& object, const char* key, int fallback,
            const std::string& owner);
bool readBool(const JsonContext& context, const rapidjson::Value& object, const char* key, bool fallback,
              const std::string& owner);
// Null when absent or not a string (the latter logged).
const char* readString(const JsonContext& context, const rapidjson::Value& object, const char* key,
                       const std::string& owner);
std::string readString(const JsonContext& context, const rapidjson::Value& object, const char* key,
                       const std::string& fallback, const std::string& owner);
// "RRGGBBAA" or, when `withAlpha` is false, "RRGGBB" (alpha 1).
Color4F readColor(const JsonContext& context, const rapidjson::Value& object, const char* key,
                  const Color4F& fallback, bool withAlpha, const std::string& owner);
bool parseHexColor(const char* text, bool withAlpha, Color4F& out);

// The member if present and of the wanted kind, else null (a wrong kind is logged).
const rapidjson::Value* findArray(const JsonContext& context, const rapidjson::Value& object, const char* key,
                                  const std::string& owner);
const rapidjson::Value* findObject(const JsonContext& context, const rapidjson::Value& object,
                                   const char* key, const std::string& owner);

} // namespace eng::detail
