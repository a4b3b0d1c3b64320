/*
 * Turns the JSON text of a layout into a tree of widgets, and answers smaller questions about a
 * layout file without building anything. Building checks the text, its version and its root, then
 * goes down the tree with readWidget and readChildren calling each other. Each widget object gets
 * its own LayoutFields, which remembers the fields asked for so that the rest can be logged. The
 * look-ahead queries share parseQuietly and walk the raw document with a stack of their own.
 * Values borrowed from a document must not outlive the call that parsed it.
 */
#include "engine/ui/LayoutReader.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/ui/LayoutFields.hpp"
#include "engine/ui/LayoutWidgetReaders.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widget.hpp"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace eng::ui {

namespace {
constexpr int kFormatVersion = 1;
// Deeper trees are surely broken content; refusing them keeps the reader's stack small.
constexpr int kMaxDepth = 64;
// The iterative parser does not recurse on nesting, so a very deep file cannot use up the stack
// before kMaxDepth is ever compared. The other two flags accept more than strict JSON.
constexpr unsigned kParseFlags =
    rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag | rapidjson::kParseIterativeFlag;

// Looks at the raw object because the label is needed to construct its LayoutFields. A Text
// without a usable name becomes "(unnamed Text)".
std::string widgetLabel(const rapidjson::Value& object, const std::string& type) {
    auto name = object.FindMember("name");
    if (name != object.MemberEnd() && name->value.IsString() && name->value.GetStringLength() > 0) {
        return name->value.GetString();
    }
    return "(unnamed " + type + ")";
}

// The widget of one object of the tree with its subtree; null (logged) when it cannot be made.
Widget* readWidget(const rapidjson::Value& object, const std::string& file, const std::string& parent,
                   int depth);

void readChildren(Widget* widget, detail::LayoutFields& fields, int depth) {
    const rapidjson::Value* children = fields.array("children");
    if (!children) {
        return;
    }
    // `depth` is that of the parent, the root being 0. A widget at depth 62 still gets its
    // children, at 63; one at depth 63 is kept but loses its own, since 63 + 1 reaches the limit.
    if (depth + 1 >= kMaxDepth) {
        fields.logProblem("children", "nests deeper than the reader allows; left out");
        return;
    }
    for (const rapidjson::Value& childObject : children->GetArray()) {
        if (Widget* child = readWidget(childObject, fields.file(), fields.widget(), depth + 1)) {
            widget->addChild(child, child->getLocalZOrder());
        }
    }
}

Widget* readWidget(const rapidjson::Value& object, const std::string& file, const std::string& parent,
                   int depth) {
    if (!object.IsObject()) {
        log("LayoutReader: %s: a child of '%s' is not an object; left out", file.c_str(), parent.c_str());
        return nullptr;
    }
    auto typeMember = object.FindMember("type");
    const std::string type =
        typeMember != object.MemberEnd() && typeMember->value.IsString() ? typeMember->value.GetString() : "";
    detail::LayoutFields fields(object, file, widgetLabel(object, type.empty() ? "widget" : type));
    // The result is dropped on purpose: asking marks "type" as read, so that logUnknownFields does
    // not report it, and logs a value that is not a string.
    fields.string("type");
    Widget* widget = detail::createWidgetOfType(type);
    if (!widget) {
        fields.logProblem("type", type.empty()
                                      ? "is missing; the widget and its children are left out"
                                      : "names no widget type; the widget and its children are left out");
        return nullptr;
    }
    if (auto name = fields.string("name")) {
        widget->setName(*name);
    }
    if (auto z = fields.integer("z")) {
        widget->setLocalZOrder(*z);
    }
    // The order matters: the widget has its own fields before its children join it, the fields
    // that depend on children come after them, and the unknown fields are logged last, since a
    // field counts as unknown until some getter has asked for it.
    detail::readWidgetFields(widget, type, fields);
    readChildren(widget, fields, depth);
    detail::readFieldsAfterChildren(widget, fields);
    fields.logUnknownFields();
    return widget;
}

// Reading ahead is a guess: a missing or broken file gives false without a word.
bool parseQuietly(const std::string& path, rapidjson::Document& document) {
    // Parse copies the strings it keeps into the document, so the temporary file text may go at
    // the end of the expression.
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = path.empty() ? std::string() : files->fullPathForFilename(path);
    return !fullPath.empty() &&
           !document.Parse<kParseFlags>(files->getStringFromFile(fullPath).c_str()).HasParseError();
}

// The member of that key; null when `value` is no object or has none.
const rapidjson::Value* member(const rapidjson::Value& value, const char* key) {
    // FindMember may only be called on an object, so this check lets callers pass on a value of
    // any kind.
    if (!value.IsObject()) {
        return nullptr;
    }
    const auto found = value.FindMember(key);
    return found == value.MemberEnd() ? nullptr : &found->value;
}

// The first object, in file order, whose "name" is `name`; walked with a stack, as layouts nest deeply.
const rapidjson::Value* findNamed(const rapidjson::Value& root, const std::string& name) {
    std::vector<const rapidjson::Value*> pending{&root};
    while (!pending.empty()) {
        const rapidjson::Value* value = pending.back();
        pending.pop_back();
        if (value->IsObject()) {
            const rapidjson::Value* found = member(*value, "name");
            if (found && found->IsString() && name == found->GetString()) {
                return value;
            }
            // Pushed last to first, so that the first member is on top and is searched with
            // everything below it before the second. With members a and b, b is pushed, then a,
            // and a is popped next.
            for (auto entry = value->MemberEnd(); entry != value->MemberBegin();) {
                pending.push_back(&(--entry)->value);
            }
        } else if (value->IsArray()) {
            for (auto item = value->End(); item != value->Begin();) {
                pending.push_back(--item);
            }
        }
    }
    return nullptr;
}
} // namespace

Widget* LayoutReader::widgetFromJsonFile(const std::string& path) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = path.empty() ? std::string() : files->fullPathForFilename(path);
    if (fullPath.empty()) {
        log("LayoutReader: layout file '%s' not found", path.c_str());
        MissingContent::note(MissingContent::Kind::Layout, path);
        return nullptr;
    }
    // The path as asked for, not the resolved one, names the file in log lines.
    return widgetFromJsonString(files->getStringFromFile(fullPath), path);
}

std::vector<std::string> LayoutReader::picturesOf(const std::string& path) {
    rapidjson::Document document;
    if (!parseQuietly(path, document)) {
        return {};
    }
    // A picture is a ".png" string, or the "file" member of a picture object; "frame" members
    // name atlas frames. Walked with a stack: layouts nest deeply.
    std::vector<std::string> pictures;
    // Each value travels with its key, so that a string can be told from a frame name. Array items
    // inherit the key of their array. The keys point into the document, which outlives the walk.
    std::vector<std::pair<const char*, const rapidjson::Value*>> pending{{"", &document}};
    while (!pending.empty()) {
        // Copied, not referenced, because pop_back destroys the entry.
        const auto [key, value] = pending.back();
        pending.pop_back();
        if (value->IsObject()) {
            for (auto member = value->MemberEnd(); member != value->MemberBegin();) {
                --member;
                pending.emplace_back(member->name.GetString(), &member->value);
            }
        } else if (value->IsArray()) {
            for (auto item = value->End(); item != value->Begin();) {
                pending.emplace_back(key, --item);
            }
        } else if (value->IsString() && std::string_view(key) != "frame") {
            const std::string name = value->GetString();
            // A bare ".png" does not count as a name; "a.png" has 5 characters and is compared
            // from position 1. The comparison is case-sensitive.
            const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
            if (png && std::find(pictures.begin(), pictures.end(), name) == pictures.end()) {
                pictures.push_back(name);
            }
        }
    }
    return pictures;
}

std::vector<int> LayoutReader::childTagsOf(const std::string& path, const std::string& widgetName) {
    rapidjson::Document document;
    // Each failure becomes a null that the next step passes on, so one check below covers a bad
    // file, an unknown name and a widget without children.
    const rapidjson::Value* widget = parseQuietly(path, document) ? findNamed(document, widgetName) : nullptr;
    const rapidjson::Value* children = widget ? member(*widget, "children") : nullptr;
    if (!children || !children->IsArray()) {
        return {};
    }
    std::vector<int> tags;
    for (const rapidjson::Value& child : children->GetArray()) {
        // Only whole numbers count, and repeats are kept: children tagged 3, untagged and 3 give
        // {3, 3}.
        if (const rapidjson::Value* tag = member(child, "tag"); tag && tag->IsInt()) {
            tags.push_back(tag->GetInt());
        }
    }
    return tags;
}

std::vector<std::pair<std::string, float>> LayoutReader::fontsOf(const std::string& path) {
    rapidjson::Document document;
    if (!parseQuietly(path, document)) {
        return {};
    }
    std::vector<std::pair<std::string, float>> fonts;
    const auto addOnce = [&fonts](std::pair<std::string, float> font) {
        if (std::find(fonts.begin(), fonts.end(), font) == fonts.end()) {
            fonts.push_back(std::move(font));
        }
    };
    std::vector<const rapidjson::Value*> pending{&document};
    while (!pending.empty()) {
        const rapidjson::Value* value = pending.back();
        pending.pop_back();
        if (value->IsArray()) {
            for (auto item = value->End(); item != value->Begin();) {
                pending.push_back(--item);
            }
        }
        if (!value->IsObject()) {
            continue;
        }
        const rapidjson::Value* type = member(*value, "type");
        const bool text = type && type->IsString() && std::string_view(type->GetString()) == "Text";
        const rapidjson::Value* title = member(*value, "title");
        // A Text carries its font fields itself; another object is taken for a button when its
        // "title" is an object, and the fields are read from there.
        const rapidjson::Value* fields = text ? value : title && title->IsObject() ? title : nullptr;
        if (fields) {
            const rapidjson::Value* font = member(*fields, "font");
            const rapidjson::Value* size = member(*fields, "fontSize");
            // The default pair goes in first, then the pair really asked for. A text with only
            // "fontSize": 30 gives the default font at its default size and at 30; one with
            // neither field gives the same pair twice, and addOnce drops the second.
            addOnce({Text::kDefaultFontFile, Text::kDefaultFontSize});
            addOnce({font && font->IsString() ? font->GetString() : Text::kDefaultFontFile,
                     size && size->IsNumber() ? size->GetFloat() : Text::kDefaultFontSize});
        }
        for (auto entry = value->MemberEnd(); entry != value->MemberBegin();) {
            pending.push_back(&(--entry)->value);
        }
    }
    return fonts;
}

Widget* LayoutReader::widgetFromJsonString(const std::string& text, const std::string& source) {
    rapidjson::Document document;
    document.Parse<kParseFlags>(text.c_str(), text.size());
    if (document.HasParseError()) {
        log("LayoutReader: %s: not valid JSON at byte %zu: %s", source.c_str(), document.GetErrorOffset(),
            rapidjson::GetParseError_En(document.GetParseError()));
        return nullptr;
    }
    if (!document.IsObject()) {
        log("LayoutReader: %s: the file is not a JSON object", source.c_str());
        return nullptr;
    }
    detail::LayoutFields fields(document, source, "(file)");
    // A file without a version is accepted, and so is one whose version has the wrong shape, as
    // that is logged and reads as absent.
    const std::optional<int> version = fields.integer("version");
    if (version && *version != kFormatVersion) {
        log("LayoutReader: %s: format version %d is not supported (this reader knows %d)", source.c_str(),
            *version, kFormatVersion);
        return nullptr;
    }
    const rapidjson::Value* root = fields.object("root");
    // Comes after "root" is asked for, or "root" itself would be reported, and before the null
    // check, so that a misspelt "root" shows up in the log.
    fields.logUnknownFields();
    if (!root) {
        log("LayoutReader: %s: no root widget (field 'root')", source.c_str());
        return nullptr;
    }
    return readWidget(*root, source, "(file)", 0);
}

} // namespace eng::ui
