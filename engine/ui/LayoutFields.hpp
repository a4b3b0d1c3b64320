#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Rect.hpp"
#include "engine/ui/Widget.hpp"

#include <rapidjson/document.h>

#include <optional>
#include <set>
#include <string>

namespace eng::ui::detail {

// A picture named in a layout: a file, or a frame of the sprite-frame cache.
struct PictureName {
    std::string name;
    Widget::TextureResType type = Widget::TextureResType::LOCAL;
};

// The fields of one widget object of a layout file. Each getter returns the field when it is
// present and well-formed; a field of the wrong shape is logged (file, widget, field) and reads as
// absent. Fields that no getter asked for are reported by logUnknownFields.
class LayoutFields {
public:
    LayoutFields(const rapidjson::Value& object, const std::string& file, const std::string& widget);

    bool has(const char* key);
    std::optional<std::string> string(const char* key);
    std::optional<float> number(const char* key);
    std::optional<int> integer(const char* key);
    std::optional<bool> boolean(const char* key);
    // Numbers outside [min, max] are logged and clamped.
    std::optional<float> numberInRange(const char* key, float min, float max);
    // [x, y].
    std::optional<Vec2> vec2(const char* key);
    // [width, height], neither negative.
    std::optional<Size> size(const char* key);
    // One number for both axes, or [x, y].
    std::optional<Vec2> scale(const char* key);
    // [x, y, width, height].
    std::optional<Rect> rect(const char* key);
    // "#rrggbb" or [r, g, b] with channels 0..255.
    std::optional<Color3B> color(const char* key);
    // 0..255.
    std::optional<std::uint8_t> opacity(const char* key);
    // "path/to/file.png", {"file": "path/to/file.png"} or {"frame": "frame_name.png"}.
    std::optional<PictureName> picture(const char* key);
    // One of the given words; anything else is logged.
    std::optional<std::string> choice(const char* key, std::initializer_list<const char*> words);
    // The array or object itself (borrowed from the document), or null.
    const rapidjson::Value* array(const char* key);
    const rapidjson::Value* object(const char* key);

    void logUnknownFields() const;
    // One log line about a field: "<file>: widget '<name>': field '<key>' <problem>".
    void logProblem(const char* key, const char* problem) const;
    const std::string& file() const { return _file; }
    const std::string& widget() const { return _widget; }

private:
    // The member, marked as read; null when absent.
    const rapidjson::Value* take(const char* key);
    // The member when it has the expected shape, else logged and null.
    const rapidjson::Value* takeChecked(const char* key, bool (*wellFormed)(const rapidjson::Value&),
                                        const char* expected);

    const rapidjson::Value& _object;
    std::string _file;
    std::string _widget;
    std::set<std::string> _read;
};

} // namespace eng::ui::detail
