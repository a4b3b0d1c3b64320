#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test {

// A fresh directory under the system temp folder, removed with everything in it at scope end.
class TempDir {
public:
    TempDir() {
        // A count in the name as well: in the browser the clock mkdtemp draws its letters from is
        // coarse, and two folders made in the same instant would get the same name.
        static int made = 0;
        const std::string name = "bramblo-test-" + std::to_string(++made) + "-XXXXXX";
        std::string pattern = (std::filesystem::temp_directory_path() / name).string();
        _path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

} // namespace test
