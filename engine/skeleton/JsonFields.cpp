/*
 * Reads typed fields out of parsed JSON for the skeleton loader. The field readers and finders
 * look members up through findMember, so an absent field quietly yields the fallback or null. A
 * value of the wrong type yields the same but is reported through JsonContext::warn, and loading
 * can go on. Colours are first read as strings and then parsed as hex digits.
 */
#include "engine/skeleton/JsonFields.hpp"

#include "engine/base/Log.hpp"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>

namespace eng::detail {

namespace {
constexpr std::size_t kMessageCapacity = 512;
constexpr float kColorChannelMax = 255.0f;

// A value that is not an object counts as having no members; FindMember may only be called on
// objects.
const rapidjson::Value* findMember(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

// Returns -1 for a character that is not a hex digit, in either case of letter.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}
} // namespace

void JsonContext::warn(const char* format, ...) const {
    char message[kMessageCapacity];
    va_list arguments;
    va_start(arguments, format);
    // Longer messages are cut to 511 characters plus the terminator.
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    log("skeleton %s: %s", source.c_str(), message);
}

float readFloat(const JsonContext& context, const rapidjson::Value& object, const char* key, float fallback,
                const std::string& owner) {
    const rapidjson::Value* value = findMember(object, key);
    if (!value) {
        return fallback;
    }
    if (!value->IsNumber()) {
        context.warn("%s: '%s' is not a number; using %g", owner.c_str(), key, static_cast<double>(fallback));
        return fallback;
    }
    const double number = value->GetDouble();
    // Checked as a double before narrowing: 1e39 is a valid double but too large for a float.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        context.warn("%s: '%s' is out of range; using %g", owner.c_str(), key, static_cast<double>(fallback));
        return fallback;
    }
    return static_cast<float>(number);
}

int readInt(const JsonContext& context, const rapidjson::Value& object, const char* key, int fallback,
            const std::string& owner) {
    const rapidjson::Value* value = findMember(object, key);
    if (!value) {
        return fallback;
    }
    if (value->IsInt()) {
        return value->GetInt();
    }
    // Whole numbers written as 3.0 and fractions are accepted too, rounded to the nearest integer:
    // 2.6 becomes 3.
    if (value->IsNumber()) {
        const double number = std::round(value->GetDouble());
        // The range is tested before the cast, since converting an out-of-range double to int is
        // undefined. Such numbers fall through to the warning.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    context.warn("%s: '%s' is not an integer; using %d", owner.c_str(), key, fallback);
    return fallback;
}

bool readBool(const JsonContext& context, const rapidjson::Value& object, const char* key, bool fallback,
              const std::string& owner) {
    const rapidjson::Value* value = findMember(object, key);
    if (!value) {
        return fallback;
    }
    if (!value->IsBool()) {
        context.warn("%s: '%s' is not true or false; using %s", owner.c_str(), key,
                     fallback ? "true" : "false");
        return fallback;
    }
    return value->GetBool();
}

const char* readString(const JsonContext& context, const rapidjson::Value& object, const char* key,
                       const std::string& owner) {
    const rapidjson::Value* value = findMember(object, key);
    // An explicit JSON null is treated like an absent field, without a warning.
    if (!value || value->IsNull()) {
        return nullptr;
    }
    if (!value->IsString()) {
        context.warn("%s: '%s' is not a string; ignored", owner.c_str(), key);
        return nullptr;
    }
    // The text belongs to the JSON value, so the pointer must not outlive the document.
    return value->GetString();
}

std::string readString(const JsonContext& context, const rapidjson::Value& object, const char* key,
                       const std::string& fallback, const std::string& owner) {
    const char* text = readString(context, object, key, owner);
    // The fallback replaces only a null result; an empty string in the file is kept.
    return text ? std::string(text) : fallback;
}

bool parseHexColor(const char* text, bool withAlpha, Color4F& out) {
    const std::size_t digits = withAlpha ? 8 : 6;
    // The exact length is required up front, so the loop can read digit pairs without passing the
    // end.
    if (std::strlen(text) != digits) {
        return false;
    }
    // Alpha keeps this 1 when only six digits are read.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < digits / 2; ++i) {
        const int high = hexDigit(text[i * 2]);
        const int low = hexDigit(text[i * 2 + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        // The pair "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / kColorChannelMax;
    }
    // Written only once every digit has parsed; on failure out is unchanged.
    out = Color4F(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

Color4F readColor(const JsonContext& context, const rapidjson::Value& object, const char* key,
                  const Color4F& fallback, bool withAlpha, const std::string& owner) {
    const char* text = readString(context, object, key, owner);
    // Either absent or of the wrong type; readString has already logged the latter.
    if (!text) {
        return fallback;
    }
    Color4F color;
    if (!parseHexColor(text, withAlpha, color)) {
        context.warn("%s: '%s' is not a %s colour; using the default", owner.c_str(), key,
                     withAlpha ? "RRGGBBAA" : "RRGGBB");
        return fallback;
    }
    return color;
}

const rapidjson::Value* findArray(const JsonContext& context, const rapidjson::Value& object, const char* key,
                                  const std::string& owner) {
    const rapidjson::Value* value = findMember(object, key);
    // An absent member passes this test and is returned as null below, without a warning.
    if (value && !value->IsArray()) {
        context.warn("%s: '%s' is not an array; ignored", owner.c_str(), key);
        return nullptr;
    }
    return value;
}

const rapidjson::Value* findObject(const JsonContext& context, const rapidjson::Value& object,
                                   const char* key, const std::string& owner) {
    const rapidjson::Value* value = findMember(object, key);
    if (value && !value->IsObject()) {
        context.warn("%s: '%s' is not an object; ignored", owner.c_str(), key);
        return nullptr;
    }
    return value;
}

} // namespace eng::detail
