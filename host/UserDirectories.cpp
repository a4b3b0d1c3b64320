/*
 * Works out the data and pictures folders from the environment, the user's XDG settings file and,
 * failing those, defaults under the home folder. The paths are only put together here; no folder
 * is created.
 */
#include "UserDirectories.hpp"

#include <cstdlib>
#include <fstream>

namespace {

constexpr const char* kFolderName = "bramblo";
constexpr const char* kPicturesFolderName = "Bramblo";

std::string home() {
    // An empty HOME counts as unset, and the working directory then stands in for it.
    const char* value = std::getenv("HOME");
    return value && *value ? value : ".";
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : "";
}

// XDG_PICTURES_DIR from ~/.config/user-dirs.dirs, with $HOME expanded; "" if it is not set there.
std::string configuredPicturesDirectory() {
    const std::string configHome =
        environment("XDG_CONFIG_HOME").empty() ? home() + "/.config" : environment("XDG_CONFIG_HOME");
    std::ifstream in(configHome + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        // The key must start the line, so commented lines are passed over. An empty line fails
        // this first test, which keeps back() from being called on it.
        if (line.compare(0, key.size(), key) != 0 || line.back() != '"') {
            continue;
        }
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // With HOME=/home/ann, the value $HOME/Photos becomes /home/ann/Photos.
        if (value.compare(0, 5, "$HOME") == 0) {
            value = home() + value.substr(5);
        }
        return value;
    }
    return "";
}

} // namespace

namespace UserDirectories {

std::string dataDirectory() {
    const std::string dataHome = environment("XDG_DATA_HOME");
    return (dataHome.empty() ? home() + "/.local/share" : dataHome) + "/" + kFolderName;
}

std::string picturesDirectory() {
    const std::string configured = configuredPicturesDirectory();
    return (configured.empty() ? home() + "/Pictures" : configured) + "/" + kPicturesFolderName;
}

} // namespace UserDirectories
