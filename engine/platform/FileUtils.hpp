#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// Finds content files through an ordered list of search paths and owns the writable directory
// where settings, logs and pictures go.
class FileUtils {
public:
    static FileUtils* getInstance();

    // Directories tried in order for relative names; with none, names resolve against the
    // current directory.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // The full path of an existing file or directory, or "" when no search path holds it.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    static bool isAbsolutePath(const std::string& path);

    // Whole file contents; "" / false when the file is missing or unreadable.
    std::string getStringFromFile(const std::string& filename) const;
    bool getDataFromFile(const std::string& filename, std::vector<std::uint8_t>& out) const;

    // Ends with '/'. Defaults to the per-user data directory ($XDG_DATA_HOME or
    // ~/.local/share) joined with the application folder name; created on first request. A
    // relative path is taken against the working folder when it is set.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);
    void setApplicationFolderName(const std::string& name);

    // Writes through a temporary file and a rename, so readers never see half a file.
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& fullPath) const;
    // The same without logging, for other threads: empty when written, else what failed and why.
    static std::string writeDataQuietly(const std::vector<std::uint8_t>& data, const std::string& fullPath);
    // Creates the directory and its missing parents; false when something else holds the name.
    static bool createDirectory(const std::string& path);
    static bool isDirectory(const std::string& path);
    static bool removeFile(const std::string& path);
    // "a/b/c.png" -> "a/b/"; "c.png" -> "".
    static std::string directoryOf(const std::string& path);

private:
    FileUtils() = default;

    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    std::string _applicationFolderName = "bramblo";
    mutable std::unordered_map<std::string, std::string> _resolved;
};

} // namespace eng
