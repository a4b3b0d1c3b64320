/*
 * Resolves file names against an ordered list of directories, and reads, writes and creates files
 * on a POSIX system. Relative names are looked up through fullPathForFilename, which remembers its
 * hits in _resolved; the two methods that change the search paths empty that cache. Whole-file
 * writes all end in writeBytesOrProblem, which fills a temporary file and renames it into place,
 * and callers differ only in whether a failure is logged or returned as text.
 */
#include "engine/platform/FileUtils.hpp"

#include "engine/base/Log.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {
// True for directories as well as files.
bool pathExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// An empty path stays empty; a slash added to it would name the root folder.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path.push_back('/');
    }
    return path;
}

// Search paths and the writable directory are kept absolute: a full path they produce must
// resolve to itself again, whatever the working folder is by then.
std::string absoluteDirectory(const std::string& path) {
    if (path.empty() || path[0] == '/') {
        return withTrailingSlash(path);
    }
    // With the working folder at "/game", "res" becomes "/game/res/". If getcwd fails, the path
    // stays relative.
    char current[4096];
    if (!::getcwd(current, sizeof current)) {
        return withTrailingSlash(path);
    }
    return withTrailingSlash(std::string(current) + "/" + path);
}

// Empty when written, else what failed and why.
std::string writeBytesOrProblem(const char* data, std::size_t size, const std::string& fullPath) {
    // The temporary file sits in the target's own folder because rename cannot cross file systems.
    // Until the rename, fullPath keeps its old content.
    const std::string temporary = fullPath + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        return std::string("opening ") + temporary + " failed: " + std::strerror(errno);
    }
    // The first step that fails names the reason; errno is read before anything else can change it.
    const char* failedStep = nullptr;
    int reason = 0;
    // The argument is evaluated before the body runs, so errno still belongs to the call that
    // failed.
    auto step = [&](bool done, const char* name) {
        if (!done && !failedStep) {
            failedStep = name;
            reason = errno;
        }
    };
    step(std::fwrite(data, 1, size, file) == size, "writing");
    // fflush hands the bytes to the kernel and fsync to the disk; doing both before the rename
    // keeps a crash from leaving the new name on incomplete data.
    step(std::fflush(file) == 0 && ::fsync(fileno(file)) == 0, "flushing");
    // Runs even after a failed step, so the handle is released; the first reason is kept.
    step(std::fclose(file) == 0, "closing");
    if (!failedStep) {
        step(std::rename(temporary.c_str(), fullPath.c_str()) == 0, "renaming it into place");
    }
    if (failedStep) {
        std::remove(temporary.c_str());
        return std::string(failedStep) + " failed: " + std::strerror(reason);
    }
    return {};
}

bool writeBytes(const char* data, std::size_t size, const std::string& fullPath) {
    const std::string problem = writeBytesOrProblem(data, size, fullPath);
    if (!problem.empty()) {
        log("FileUtils: cannot write %s: %s", fullPath.c_str(), problem.c_str());
    }
    return problem.empty();
}
} // namespace

FileUtils* FileUtils::getInstance() {
    static auto* instance = new FileUtils();
    return instance;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths.clear();
    for (const std::string& path : paths) {
        _searchPaths.push_back(absoluteDirectory(path));
    }
    // A remembered path may lie in a dropped directory or now be shadowed by an earlier one.
    _resolved.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string directory = absoluteDirectory(path);
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), directory);
    } else {
        _searchPaths.push_back(directory);
    }
    _resolved.clear();
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) {
        return "";
    }
    if (isAbsolutePath(filename)) {
        // Absolute paths skip both the search and the cache.
        return pathExists(filename) ? filename : "";
    }
    if (auto found = _resolved.find(filename); found != _resolved.end()) {
        return found->second;
    }
    std::string fullPath;
    // Without search paths the name is tried against the working folder and returned still
    // relative.
    if (_searchPaths.empty()) {
        fullPath = pathExists(filename) ? filename : "";
    }
    // The first match wins: if "/a/" and "/b/" both hold x.png, "/a/x.png" is returned.
    for (const std::string& directory : _searchPaths) {
        if (pathExists(directory + filename)) {
            fullPath = directory + filename;
            break;
        }
    }
    // Only hits are remembered: a file written later must still be found.
    if (!fullPath.empty()) {
        _resolved.emplace(filename, fullPath);
    }
    return fullPath;
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

// An unreadable file and an empty one both give ""; getDataFromFile tells them apart.
std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<std::uint8_t> data;
    if (!getDataFromFile(filename, data)) {
        return "";
    }
    return std::string(data.begin(), data.end());
}

bool FileUtils::getDataFromFile(const std::string& filename, std::vector<std::uint8_t>& out) const {
    out.clear();
    const std::string fullPath = fullPathForFilename(filename);
    if (fullPath.empty()) {
        return false;
    }
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();
    out.assign(bytes.begin(), bytes.end());
    // An empty file succeeds: inserting no characters sets the failbit of buffer, not of in.
    return !in.bad();
}

std::string FileUtils::getWritablePath() const {
    std::string path = _writablePath;
    if (path.empty()) {
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        std::string base =
            dataHome && *dataHome ? dataHome : std::string(home ? home : ".") + "/.local/share";
        // With XDG_DATA_HOME unset and HOME "/home/u", the base is "/home/u/.local/share",
        // followed by the application folder name.
        path = absoluteDirectory(withTrailingSlash(base) + _applicationFolderName);
    }
    createDirectory(path);
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    // An empty path stays empty here, which brings back the default of getWritablePath.
    _writablePath = absoluteDirectory(path);
}

void FileUtils::setApplicationFolderName(const std::string& name) {
    _applicationFolderName = name;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    return writeBytes(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& fullPath) const {
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

std::string FileUtils::writeDataQuietly(const std::vector<std::uint8_t>& data, const std::string& fullPath) {
    return writeBytesOrProblem(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

bool FileUtils::createDirectory(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::string partial;
    std::stringstream parts(path);
    std::string part;
    if (path[0] == '/') {
        partial = "/";
    }
    while (std::getline(parts, part, '/')) {
        if (part.empty()) {
            continue;
        }
        // "/a/b" creates "/a/" and then "/a/b/"; levels that already exist are passed over.
        partial += part + "/";
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
    }
    // mkdir reports EEXIST for a plain file too, so the final path is checked to be a directory.
    return isDirectory(path);
}

bool FileUtils::isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtils::removeFile(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

std::string FileUtils::directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended: "a/b.png" gives "a/", "b.png" gives
    // "".
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

} // namespace eng
