#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace eng {

// The key/value settings store, kept as UserDefault.xml in FileUtils' writable directory. Values
// live in memory; flush() writes them through a temporary file and a rename, so a crash leaves the
// last flushed store whole. The store is read on first use and read again whenever the writable
// directory changes. A corrupt store is logged, copied aside (UserDefault.xml.corrupt) and read as
// empty; the file itself is only replaced by the next flush.
class UserDefault {
public:
    static UserDefault* getInstance();

    // Each getter returns the default when the key is absent or its text is not of the asked type.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    // Setters change the value in memory; flush() makes it last.
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // Writes the store if anything changed since it was read or last written. False when the write
    // fails: the values stay in memory and the file on disk stays as it was.
    bool flush();
    // Forgets unflushed changes and reads the store file again.
    void reload();
    // The store file in the current writable directory.
    static std::string getStoreFilePath();
    // Called after each flush that wrote the store, e.g. to copy it to the browser's lasting
    // storage; empty for none.
    void setFlushedListener(std::function<void()> listener);

private:
    UserDefault() = default;

    void ensureLoaded();
    void load(const std::string& path);
    bool writeStore();
    std::optional<std::string> storedText(const std::string& key);
    void store(const std::string& key, std::string text);
    void reportUnreadable(const std::string& key, const std::string& text, const char* typeName) const;

    std::map<std::string, std::string> _values;
    std::string _loadedPath;
    bool _dirty = false;
    std::function<void()> _flushedListener;
};

} // namespace eng
