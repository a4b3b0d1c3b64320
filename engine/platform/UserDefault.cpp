/*
 * Keeps settings as text in a sorted map and mirrors them to an XML file in the writable
 * directory. Getters and setters pass through storedText and store, which first call ensureLoaded;
 * it compares the current store path with _loadedPath and switches stores when the directory has
 * changed. Text becomes a bool or number only in the getters, so a key has no fixed type. Setters
 * just raise _dirty, and the store file is written when flush or a directory change calls
 * writeStore. Nothing here takes a lock, so callers must keep to one thread at a time.
 */
#include "engine/platform/UserDefault.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"

#include <cassert>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>
#ifdef __EMSCRIPTEN__
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#endif

namespace eng {

namespace {
constexpr const char* kStoreFileName = "UserDefault.xml";
constexpr const char* kRootElement = "settings";
constexpr const char* kEntryElement = "entry";
constexpr const char* kCorruptSuffix = ".corrupt";
constexpr int kMaxCorruptCopies = 100;

// Without a precision, to_chars writes the shortest text that reads back to the same value,
// whatever the locale: 0.1f becomes "0.1". The buffer is larger than any float or double needs, so
// the error code is not examined.
template <typename Number> std::string formatNumber(Number value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// The whole text must be the number; "12abc", "" and out-of-range values are rejected.
template <typename Number> std::optional<Number> parseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars reports no error for "12abc": it yields 12 and stops at 'a', so only comparing
    // ptr with the end rejects it.
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

#ifdef __EMSCRIPTEN__
// The browser's C++ library has no floating-point to_chars / from_chars: the shortest %g text that
// reads back to the same value, and strtod held to what from_chars accepts.
template <typename Floating> std::string formatFloating(Floating value) {
    char buffer[64];
    // max_digits10 digits (9 for float, 17 for double) are enough to restore any finite value, and
    // shorter texts are tried first: 0.1f stops at precision 1 with "0.1".
    for (int precision = 1; precision <= std::numeric_limits<Floating>::max_digits10; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (static_cast<Floating>(std::strtod(buffer, nullptr)) == value) {
            break;
        }
    }
    return buffer;
}

template <typename Floating> std::optional<Floating> parseFloating(const std::string& text) {
    // strtod would skip leading blanks and accept a plus sign or hexadecimal, none of which
    // from_chars takes.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) || text.front() == '+' ||
        text.find_first_of("xX") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    // strtod does not reset errno on success, so a stale ERANGE would make a plain "0" look like
    // an underflow below.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // For float, "1e39" is above the maximum and "1e-50" narrows to 0 from a non-zero double, so
    // both are rejected. "0" passes, as value is 0 and errno is clear.
    const auto narrowed = static_cast<Floating>(value);
    // Subnormal values read back; what overflows or underflows to zero is out of range.
    const bool outOfRange = std::fabs(value) > static_cast<double>(std::numeric_limits<Floating>::max()) ||
                            (narrowed == 0 && (value != 0.0 || errno == ERANGE));
    if (end != text.c_str() + text.size() || outOfRange) {
        return std::nullopt;
    }
    return narrowed;
}

// These specialisations must stand before the first use of the templates for float and double; int
// keeps the generic parseNumber.
template <> std::string formatNumber<float>(float value) {
    return formatFloating(value);
}
template <> std::string formatNumber<double>(double value) {
    return formatFloating(value);
}
template <> std::optional<float> parseNumber<float>(const std::string& text) {
    return parseFloating<float>(text);
}
template <> std::optional<double> parseNumber<double>(const std::string& text) {
    return parseFloating<double>(text);
}
#endif

std::optional<bool> parseBool(const std::string& text) {
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    return std::nullopt;
}

std::string serialize(const std::map<std::string, std::string>& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRootElement);
    // The map iterates in key order, so equal contents give the same entry order in the file.
    for (const auto& [key, text] : values) {
        pugi::xml_node entry = root.append_child(kEntryElement);
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = text.c_str();
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// Keeps the corrupt bytes beside the store under the first free copy name, unless an earlier
// copy already holds them. Returns the copy's path, or "" when none could be written.
std::string keepCorruptCopy(const std::string& storePath, const std::string& bytes) {
    FileUtils* files = FileUtils::getInstance();
    for (int index = 0; index < kMaxCorruptCopies; ++index) {
        std::string copyPath = storePath + kCorruptSuffix;
        // The names run from "UserDefault.xml.corrupt" through "-1" up to "-99".
        if (index > 0) {
            copyPath += "-" + std::to_string(index);
        }
        if (!files->isFileExist(copyPath)) {
            return files->writeStringToFile(bytes, copyPath) ? copyPath : "";
        }
        // A corrupt store stays in place until a flush, so the same bytes can come back on each
        // start; this match stops them from using up a new name every time.
        if (files->getStringFromFile(copyPath) == bytes) {
            return copyPath;
        }
    }
    return "";
}
} // namespace

UserDefault* UserDefault::getInstance() {
    // Never deleted, so no destructor runs at exit and changes not flushed by then are lost.
    static auto* instance = new UserDefault();
    return instance;
}

std::string UserDefault::getStoreFilePath() {
    return FileUtils::getInstance()->getWritablePath() + kStoreFileName;
}

void UserDefault::ensureLoaded() {
    const std::string path = getStoreFilePath();
    if (path == _loadedPath) {
        return;
    }
    // Changes made for the previous directory belong to its store.
    if (_dirty && !_loadedPath.empty()) {
        // Must come before load: writeStore takes its target from _loadedPath, still the old path
        // here, and load clears the map.
        writeStore();
    }
    load(path);
}

void UserDefault::reload() {
    // Skips ensureLoaded, which would return early on an unchanged path.
    load(getStoreFilePath());
}

void UserDefault::load(const std::string& path) {
    // The state is reset before anything can fail, so each early return leaves an empty, unchanged
    // store bound to this path. ensureLoaded then sees a matching path and does not retry the read
    // on every access, and a flush without new changes leaves the file alone.
    _values.clear();
    _dirty = false;
    _loadedPath = path;
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        return;
    }
    if (FileUtils::isDirectory(path)) {
        log("UserDefault: %s is a directory, not a settings file; using defaults, and flushes fail until "
            "it is moved away",
            path.c_str());
        return;
    }
    std::vector<std::uint8_t> data;
    if (!files->getDataFromFile(path, data)) {
        log("UserDefault: cannot read %s; using defaults until the next flush replaces it", path.c_str());
        return;
    }
    const std::string bytes(data.begin(), data.end());
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    const pugi::xml_node root = document.child(kRootElement);
    // Well-formed XML with another root element counts as corrupt too.
    if (!parsed || !root) {
        const std::string copy = keepCorruptCopy(path, bytes);
        log("UserDefault: %s is corrupt (%s at offset %td); using defaults, copy kept as %s", path.c_str(),
            parsed ? "no <settings> root" : parsed.description(), parsed.offset,
            copy.empty() ? "(none: cannot write)" : copy.c_str());
        return;
    }
    for (const pugi::xml_node entry : root.children(kEntryElement)) {
        const pugi::xml_attribute key = entry.attribute("key");
        const pugi::xml_attribute value = entry.attribute("value");
        // An empty key is skipped, in keeping with the assert in store; an empty value is
        // accepted.
        if (!key || !value || !*key.value()) {
            log("UserDefault: %s: skipping an entry without key or value (offset %td)", path.c_str(),
                entry.offset_debug());
            continue;
        }
        // With duplicate keys the last entry wins.
        _values[key.value()] = value.value();
    }
}

std::optional<std::string> UserDefault::storedText(const std::string& key) {
    ensureLoaded();
    const auto found = _values.find(key);
    if (found == _values.end()) {
        return std::nullopt;
    }
    return found->second;
}

void UserDefault::store(const std::string& key, std::string text) {
    assert(!key.empty() && "UserDefault: keys must not be empty");
    ensureLoaded();
    auto [position, inserted] = _values.try_emplace(key, text);
    if (!inserted) {
        // Setting the text a key already holds does not mark the store dirty, so a later flush has
        // nothing to write for it.
        if (position->second == text) {
            return;
        }
        position->second = std::move(text);
    }
    _dirty = true;
}

void UserDefault::reportUnreadable(const std::string& key, const std::string& text,
                                   const char* typeName) const {
    log("UserDefault: %s: key \"%s\" holds \"%s\", not %s; using the default", _loadedPath.c_str(),
        key.c_str(), text.c_str(), typeName);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::optional<std::string> text = storedText(key);
    if (!text) {
        return defaultValue;
    }
    if (const std::optional<bool> value = parseBool(*text)) {
        return *value;
    }
    reportUnreadable(key, *text, "a bool");
    return defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const std::optional<std::string> text = storedText(key);
    if (!text) {
        return defaultValue;
    }
    // A key set with setFloatForKey to 1.5f holds "1.5" and gives the default here, while 2.0f is
    // stored as "2" and reads as 2.
    if (const std::optional<int> value = parseNumber<int>(*text)) {
        return *value;
    }
    reportUnreadable(key, *text, "an integer");
    return defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const std::optional<std::string> text = storedText(key);
    if (!text) {
        return defaultValue;
    }
    if (const std::optional<float> value = parseNumber<float>(*text)) {
        return *value;
    }
    reportUnreadable(key, *text, "a number");
    return defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const std::optional<std::string> text = storedText(key);
    if (!text) {
        return defaultValue;
    }
    if (const std::optional<double> value = parseNumber<double>(*text)) {
        return *value;
    }
    reportUnreadable(key, *text, "a number");
    return defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    return storedText(key).value_or(defaultValue);
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    // The spellings must match those parseBool accepts.
    store(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    store(key, std::to_string(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    store(key, formatNumber(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    store(key, formatNumber(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, value);
}

void UserDefault::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    // Deleting an absent key leaves the store clean.
    if (_values.erase(key) > 0) {
        _dirty = true;
    }
}

bool UserDefault::flush() {
    // If the directory has changed, this sends pending changes to the old store and loads the new
    // one, so writeStore then finds nothing to do.
    ensureLoaded();
    return writeStore();
}

bool UserDefault::writeStore() {
    if (!_dirty) {
        return true;
    }
    // On failure _dirty stays set, so the next flush tries again.
    if (!FileUtils::getInstance()->writeStringToFile(serialize(_values), _loadedPath)) {
        log("UserDefault: flush failed; the values stay in memory and %s is unchanged", _loadedPath.c_str());
        return false;
    }
    // Cleared before the listener runs: a value it sets marks the store dirty again, and a flush
    // it calls returns at once instead of recursing.
    _dirty = false;
    if (_flushedListener) {
        _flushedListener();
    }
    return true;
}

void UserDefault::setFlushedListener(std::function<void()> listener) {
    _flushedListener = std::move(listener);
}

} // namespace eng
