/*
 * Reads typed values out of one JSON object and remembers which keys were asked for. The getters
 * fetch a member through take, which records the key, and mostly by way of takeChecked, which also
 * tests its shape and logs a mismatch; they then convert what passed. Callers get an empty
 * optional or null for both absent and rejected fields. logUnknownFields belongs after the last
 * getter, since it reports every key not yet taken.
 */
#include "engine/ui/LayoutFields.hpp"

#include "engine/base/Log.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace eng::ui::detail {

namespace {
constexpr float kMaxChannel = 255.0f;
constexpr std::size_t kHexColorLength = 7; // "#rrggbb"

// Whole and fractional numbers both pass, as GetDouble converts either; infinities and NaN do not.
bool isFiniteNumber(const rapidjson::Value& value) {
    return value.IsNumber() && std::isfinite(value.GetDouble());
}

// The count must match exactly, so later reads by index stay inside the array.
bool isNumberArray(const rapidjson::Value& value, rapidjson::SizeType count) {
    if (!value.IsArray() || value.Size() != count) {
        return false;
    }
    return std::all_of(value.Begin(), value.End(), isFiniteNumber);
}

bool isPair(const rapidjson::Value& value) {
    return isNumberArray(value, 2);
}
bool isQuad(const rapidjson::Value& value) {
    return isNumberArray(value, 4);
}
bool isString(const rapidjson::Value& value) {
    return value.IsString();
}
bool isBool(const rapidjson::Value& value) {
    return value.IsBool();
}
bool isArray(const rapidjson::Value& value) {
    return value.IsArray();
}
bool isObject(const rapidjson::Value& value) {
    return value.IsObject();
}

// Accepts 5 and 5.0 but not 5.5. The limit of 2147483647 on the magnitude keeps the later cast to
// int in range.
bool isInteger(const rapidjson::Value& value) {
    return value.IsInt() || (isFiniteNumber(value) && value.GetDouble() == std::floor(value.GetDouble()) &&
                             std::fabs(value.GetDouble()) <= std::numeric_limits<int>::max());
}

float at(const rapidjson::Value& array, rapidjson::SizeType index) {
    return static_cast<float>(array[index].GetDouble());
}

// Reads the six digits as one number and shifts the channels out, each cast keeping the low eight
// bits: "#ff8000" gives 255, 128, 0.
std::optional<Color3B> parseHexColor(const std::string& text) {
    // The digits are checked beforehand because strtoul would accept a sign or leading blanks and
    // stop quietly at a bad character. The cast to unsigned char is needed since isxdigit is
    // undefined for negative values.
    if (text.size() != kHexColorLength || text[0] != '#' ||
        !std::all_of(text.begin() + 1, text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }
    const unsigned long rgb = std::strtoul(text.c_str() + 1, nullptr, 16);
    return Color3B(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                   static_cast<std::uint8_t>(rgb));
}

bool isChannelArray(const rapidjson::Value& value) {
    return isNumberArray(value, 3) &&
           std::all_of(value.Begin(), value.End(), [](const rapidjson::Value& channel) {
               return channel.GetDouble() >= 0.0 && channel.GetDouble() <= kMaxChannel;
           });
}
} // namespace

// The object is held by reference, so its document must outlive this reader; the two names are
// copied.
LayoutFields::LayoutFields(const rapidjson::Value& object, const std::string& file, const std::string& widget)
    : _object(object), _file(file), _widget(widget) {}

void LayoutFields::logProblem(const char* key, const char* problem) const {
    log("LayoutReader: %s: widget '%s': field '%s' %s", _file.c_str(), _widget.c_str(), key, problem);
}

// Does not mark the key as read, so a field that is only tested this way is still reported as
// unknown.
bool LayoutFields::has(const char* key) {
    return _object.HasMember(key);
}

const rapidjson::Value* LayoutFields::take(const char* key) {
    auto member = _object.FindMember(key);
    if (member == _object.MemberEnd()) {
        return nullptr;
    }
    // Marked before any shape test, so a malformed field is not reported a second time as unknown.
    _read.insert(key);
    return &member->value;
}

// The expected text completes the log line, as in "is not a number; ignored". The pointer returned
// leads into the document.
const rapidjson::Value* LayoutFields::takeChecked(const char* key,
                                                  bool (*wellFormed)(const rapidjson::Value&),
                                                  const char* expected) {
    const rapidjson::Value* value = take(key);
    if (value && !wellFormed(*value)) {
        const std::string problem = std::string("is not ") + expected + "; ignored";
        logProblem(key, problem.c_str());
        return nullptr;
    }
    return value;
}

std::optional<std::string> LayoutFields::string(const char* key) {
    const rapidjson::Value* value = takeChecked(key, isString, "a string");
    return value ? std::optional<std::string>(value->GetString()) : std::nullopt;
}

std::optional<float> LayoutFields::number(const char* key) {
    const rapidjson::Value* value = takeChecked(key, isFiniteNumber, "a number");
    return value ? std::optional<float>(static_cast<float>(value->GetDouble())) : std::nullopt;
}

std::optional<int> LayoutFields::integer(const char* key) {
    const rapidjson::Value* value = takeChecked(key, isInteger, "a whole number");
    // Goes through GetDouble because a value written as 5.0 passes the check but is not stored as
    // an int.
    return value ? std::optional<int>(static_cast<int>(value->GetDouble())) : std::nullopt;
}

std::optional<bool> LayoutFields::boolean(const char* key) {
    const rapidjson::Value* value = takeChecked(key, isBool, "true or false");
    return value ? std::optional<bool>(value->GetBool()) : std::nullopt;
}

std::optional<float> LayoutFields::numberInRange(const char* key, float min, float max) {
    std::optional<float> value = number(key);
    // Both bounds are allowed values. With 0 to 255, a value of 300 is logged and becomes 255
    // instead of being dropped.
    if (value && (*value < min || *value > max)) {
        logProblem(key, "is out of range; clamped");
        value = std::clamp(*value, min, max);
    }
    return value;
}

std::optional<Vec2> LayoutFields::vec2(const char* key) {
    const rapidjson::Value* value = takeChecked(key, isPair, "[x, y]");
    return value ? std::optional<Vec2>(Vec2(at(*value, 0), at(*value, 1))) : std::nullopt;
}

std::optional<Size> LayoutFields::size(const char* key) {
    const rapidjson::Value* value = takeChecked(key, isPair, "[width, height]");
    if (!value) {
        return std::nullopt;
    }
    // One negative side discards the whole pair; zero is accepted.
    if (at(*value, 0) < 0.0f || at(*value, 1) < 0.0f) {
        logProblem(key, "is negative; ignored");
        return std::nullopt;
    }
    return Size(at(*value, 0), at(*value, 1));
}

std::optional<Vec2> LayoutFields::scale(const char* key) {
    // The lambda captures nothing, which lets it convert to the plain function pointer that
    // takeChecked wants. A single 2 becomes (2, 2) below.
    const rapidjson::Value* value = takeChecked(
        key, [](const rapidjson::Value& v) { return isFiniteNumber(v) || isPair(v); }, "a number or [x, y]");
    if (!value) {
        return std::nullopt;
    }
    if (value->IsNumber()) {
        const auto both = static_cast<float>(value->GetDouble());
        return Vec2(both, both);
    }
    return Vec2(at(*value, 0), at(*value, 1));
}

std::optional<Rect> LayoutFields::rect(const char* key) {
    const rapidjson::Value* value = takeChecked(key, isQuad, "[x, y, width, height]");
    return value ? std::optional<Rect>(Rect(at(*value, 0), at(*value, 1), at(*value, 2), at(*value, 3)))
                 : std::nullopt;
}

std::optional<Color3B> LayoutFields::color(const char* key) {
    // Uses take directly because two shapes are valid. A string with bad digits and a value of the
    // wrong type both reach the single log line at the end.
    const rapidjson::Value* value = take(key);
    if (!value) {
        return std::nullopt;
    }
    if (value->IsString()) {
        if (std::optional<Color3B> parsed = parseHexColor(value->GetString())) {
            return parsed;
        }
    } else if (isChannelArray(*value)) {
        // Fractions are cut off here, so 127.9 becomes 127.
        return Color3B(static_cast<std::uint8_t>(at(*value, 0)), static_cast<std::uint8_t>(at(*value, 1)),
                       static_cast<std::uint8_t>(at(*value, 2)));
    }
    logProblem(key, "is not \"#rrggbb\" or [r, g, b] in 0..255; ignored");
    return std::nullopt;
}

std::optional<std::uint8_t> LayoutFields::opacity(const char* key) {
    std::optional<float> value = numberInRange(key, 0.0f, kMaxChannel);
    // Already clamped, so the rounded value fits in eight bits; 127.5 becomes 128.
    return value ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(std::lround(*value))) : std::nullopt;
}

std::optional<PictureName> LayoutFields::picture(const char* key) {
    const rapidjson::Value* value = take(key);
    if (!value) {
        return std::nullopt;
    }
    // A bare string is shorthand for the "file" form.
    if (value->IsString()) {
        return PictureName{value->GetString(), Widget::TextureResType::LOCAL};
    }
    // Exactly one member is required, so an object naming both a file and a frame is rejected as
    // ambiguous.
    if (value->IsObject() && value->MemberCount() == 1) {
        const auto& member = *value->MemberBegin();
        const std::string kind = member.name.GetString();
        if (member.value.IsString() && (kind == "file" || kind == "frame")) {
            return PictureName{member.value.GetString(), kind == "file" ? Widget::TextureResType::LOCAL
                                                                        : Widget::TextureResType::PLIST};
        }
    }
    logProblem(key, "is not \"file.png\", {\"file\": \"...\"} or {\"frame\": \"...\"}; ignored");
    return std::nullopt;
}

std::optional<std::string> LayoutFields::choice(const char* key, std::initializer_list<const char*> words) {
    std::optional<std::string> value = string(key);
    // An absent or non-string field skips this test and returns empty, string having logged the
    // wrong type already. The comparison is exact, including case.
    if (value &&
        std::none_of(words.begin(), words.end(), [&value](const char* word) { return *value == word; })) {
        std::string problem = "is not one of";
        for (const char* word : words) {
            problem += std::string(" \"") + word + "\"";
        }
        logProblem(key, (problem + "; ignored").c_str());
        return std::nullopt;
    }
    return value;
}

// Checks only the container; its elements are left for the caller to check.
const rapidjson::Value* LayoutFields::array(const char* key) {
    return takeChecked(key, isArray, "an array");
}

const rapidjson::Value* LayoutFields::object(const char* key) {
    return takeChecked(key, isObject, "an object");
}

// Looks at this object's direct members only, not inside nested objects or arrays.
void LayoutFields::logUnknownFields() const {
    for (auto member = _object.MemberBegin(); member != _object.MemberEnd(); ++member) {
        const std::string key = member->name.GetString();
        if (_read.count(key) == 0) {
            logProblem(key.c_str(), "is unknown; ignored");
        }
    }
}

} // namespace eng::ui::detail
