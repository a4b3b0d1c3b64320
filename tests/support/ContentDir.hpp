#pragma once

#include "engine/platform/FileUtils.hpp"
#include "support/TempDir.hpp"

#include <fstream>
#include <string>
#include <vector>

namespace test {

// A temporary content tree in front of the search paths; the old paths come back afterwards.
class ContentDir {
public:
    ContentDir() : _saved(eng::FileUtils::getInstance()->getSearchPaths()) {
        eng::FileUtils::getInstance()->setSearchPaths({_dir.path()});
    }
    ~ContentDir() { eng::FileUtils::getInstance()->setSearchPaths(_saved); }
    ContentDir(const ContentDir&) = delete;
    ContentDir& operator=(const ContentDir&) = delete;

    // Writes a file at a path relative to the tree, making its folders.
    void write(const std::string& relativePath, const std::string& text) const {
        const std::string fullPath = _dir.path() + "/" + relativePath;
        eng::FileUtils::createDirectory(eng::FileUtils::directoryOf(fullPath));
        std::ofstream(fullPath, std::ios::binary) << text;
    }
    const std::string& path() const { return _dir.path(); }

private:
    TempDir _dir;
    std::vector<std::string> _saved;
};

} // namespace test
