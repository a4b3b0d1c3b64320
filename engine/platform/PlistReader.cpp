/*
 * Turns XML property lists into a Value tree. readFile resolves the name and loads the text,
 * readString parses it and finds the first element under <plist>, and readNode converts that
 * element, calling readDict and readArray, which call it back for their children. A failure at any
 * depth logs its cause and unwinds as false, and since each level assigns its result last, the
 * caller's value is left unchanged.
 */
#include "engine/platform/PlistReader.hpp"

#include "engine/base/Base64.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <pugixml.hpp>

namespace eng {

namespace {
// Bounds the recursion so that a hostile or broken file cannot exhaust the stack. The root has
// depth 0, so elements at depth 64 are still read and those at 65 are refused.
constexpr int kMaxDepth = 64;

bool readNode(const pugi::xml_node& node, const std::string& sourceName, int depth, Value& out);

// Keys and values are siblings in the XML, so each pass consumes two elements: <key>a</key>
// followed by <integer>1</integer> becomes the entry a = 1.
bool readDict(const pugi::xml_node& node, const std::string& sourceName, int depth, Value& out) {
    ValueMap map;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        if (std::strcmp(child.name(), "key") != 0) {
            log("PlistReader: %s: <%s> where a <key> belongs", sourceName.c_str(), child.name());
            return false;
        }
        const std::string key = child.text().get();
        pugi::xml_node valueNode = child.next_sibling();
        // Steps over nodes that are not elements between a key and its value.
        while (valueNode && valueNode.type() != pugi::node_element) {
            valueNode = valueNode.next_sibling();
        }
        if (!valueNode) {
            log("PlistReader: %s: key \"%s\" has no value", sourceName.c_str(), key.c_str());
            return false;
        }
        Value value;
        if (!readNode(valueNode, sourceName, depth + 1, value)) {
            return false;
        }
        // A repeated key keeps the value that comes last.
        map[key] = std::move(value);
        // Moves the loop onto the value, so its next step lands on the following key instead of
        // reading the value as one.
        child = valueNode;
    }
    out = Value(std::move(map));
    return true;
}

bool readArray(const pugi::xml_node& node, const std::string& sourceName, int depth, Value& out) {
    ValueVector vector;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        Value value;
        // One unreadable element rejects the whole array, so the positions of the others cannot
        // shift.
        if (!readNode(child, sourceName, depth + 1, value)) {
            return false;
        }
        vector.push_back(std::move(value));
    }
    out = Value(std::move(vector));
    return true;
}

bool readNode(const pugi::xml_node& node, const std::string& sourceName, int depth, Value& out) {
    if (depth > kMaxDepth) {
        log("PlistReader: %s: nested too deeply", sourceName.c_str());
        return false;
    }
    const std::string name = node.name();
    // An element without text gives "", so an empty <string/> is a valid empty string.
    const std::string text = node.text().get();
    if (name == "dict")
        return readDict(node, sourceName, depth, out);
    if (name == "array")
        return readArray(node, sourceName, depth, out);
    // Dates are not parsed; their text is kept as written.
    if (name == "string" || name == "date") {
        out = Value(text);
    } else if (name == "integer") {
        // Saturated: a long past the int range must not wrap into a negative size.
        const long value = std::strtol(text.c_str(), nullptr, 10);
        // With a 64-bit long, 3000000000 becomes 2147483647. Text that does not start with a
        // number gives 0.
        out = Value(static_cast<int>(
            std::clamp<long>(value, std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max())));
    } else if (name == "real") {
        out = Value(std::strtod(text.c_str(), nullptr));
    } else if (name == "true" || name == "false") {
        // The element's name carries the value, and any text inside is ignored.
        out = Value(name == "true");
    } else if (name == "data") {
        auto bytes = decodeBase64(text);
        if (!bytes) {
            log("PlistReader: %s: <data> is not base64", sourceName.c_str());
            return false;
        }
        out = Value(std::move(*bytes));
    } else {
        log("PlistReader: %s: unknown element <%s>", sourceName.c_str(), name.c_str());
        return false;
    }
    return true;
}
} // namespace

bool PlistReader::readFile(const std::string& filename, Value& out) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filename);
    if (fullPath.empty()) {
        log("PlistReader: %s: file not found", filename.c_str());
        return false;
    }
    // The resolved path is read while the name as asked for labels the log lines. An unreadable
    // file arrives as empty text, which the XML parser then refuses.
    return readString(FileUtils::getInstance()->getStringFromFile(fullPath), filename, out);
}

bool PlistReader::readString(const std::string& text, const std::string& sourceName, Value& out) {
    // Tested before parsing, so a binary list gets advice on converting it instead of a confusing
    // XML error.
    if (text.compare(0, 6, "bplist") == 0) {
        log("PlistReader: %s: binary property lists are not supported; convert it to XML",
            sourceName.c_str());
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        log("PlistReader: %s: malformed XML at offset %td: %s", sourceName.c_str(), parsed.offset,
            parsed.description());
        return false;
    }
    const pugi::xml_node plist = document.child("plist");
    // A missing <plist> gives a null node, which passes through the loop, so the single check
    // below covers both a missing and an empty <plist>.
    pugi::xml_node root = plist ? plist.first_child() : pugi::xml_node();
    while (root && root.type() != pugi::node_element) {
        root = root.next_sibling();
    }
    if (!root) {
        log("PlistReader: %s: no <plist> element with a value", sourceName.c_str());
        return false;
    }
    return readNode(root, sourceName, 0, out);
}

} // namespace eng
