/*
 * Exercises FileUtils on real files: lookup through search paths, whole-file writes, directory
 * creation and path splitting. FileUtils is one shared instance, so the fixture saves its search
 * paths in SetUp and puts them back in TearDown, which lets a test replace them freely. The tests
 * that touch the disk build their files under the fixture's temporary directory.
 */
#include "engine/platform/FileUtils.hpp"
#include "support/TempDir.hpp"

#include <fstream>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

using eng::FileUtils;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { saved = FileUtils::getInstance()->getSearchPaths(); }
    void TearDown() override { FileUtils::getInstance()->setSearchPaths(saved); }

    // The stream is a temporary, so it is flushed and closed by the end of the statement and the
    // text can be read back at once.
    static void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

    std::vector<std::string> saved;
    test::TempDir dir;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    FileUtils::createDirectory(dir.path() + "/a/Config");
    FileUtils::createDirectory(dir.path() + "/b/Config");
    writeFile(dir.path() + "/b/Config/x.json", "from b");
    auto* files = FileUtils::getInstance();
    files->setSearchPaths({dir.path() + "/a", dir.path() + "/b"});
    // Path a has a Config directory but no x.json, so the lookup must go on to b.
    EXPECT_EQ(files->getStringFromFile("Config/x.json"), "from b");
    // A file that appears later in an earlier path is found: misses are not remembered.
    EXPECT_EQ(files->fullPathForFilename("Config/y.json"), "");
    writeFile(dir.path() + "/a/Config/y.json", "from a");
    EXPECT_EQ(files->getStringFromFile("Config/y.json"), "from a");
    EXPECT_EQ(files->getStringFromFile("Config/missing.json"), "");
}

TEST_F(FileUtilsTest, RelativeSearchPathsGiveFullPathsThatResolveAgain) {
    FileUtils::createDirectory(dir.path() + "/tree/Ani");
    writeFile(dir.path() + "/tree/Ani/a.atlas", "page");
    // The working directory belongs to the whole process, so it is saved here and restored at the
    // end. The checks in between are EXPECTs, which do not return early and skip the restore.
    char previous[4096];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    auto* files = FileUtils::getInstance();
    files->setSearchPaths({"tree"});
    const std::string fullPath = files->fullPathForFilename("Ani/a.atlas");
    EXPECT_TRUE(FileUtils::isAbsolutePath(fullPath)) << fullPath;
    EXPECT_EQ(files->getStringFromFile(fullPath), "page");
    ASSERT_EQ(::chdir(previous), 0);
}

TEST_F(FileUtilsTest, WritesReplaceTheFileWhole) {
    const std::string path = dir.path() + "/store.xml";
    auto* files = FileUtils::getInstance();
    ASSERT_TRUE(files->writeStringToFile("first", path));
    ASSERT_TRUE(files->writeStringToFile("second", path));
    EXPECT_EQ(files->getStringFromFile(path), "second");
    EXPECT_FALSE(files->isFileExist(path + ".tmp"));
    // The write does not create missing parent directories; it reports failure instead.
    EXPECT_FALSE(files->writeStringToFile("x", dir.path() + "/no/such/dir/file"));
}

TEST_F(FileUtilsTest, MakingADirectoryWhereAFileStandsFails) {
    const std::string file = dir.path() + "/taken";
    writeFile(file, "x");
    EXPECT_FALSE(FileUtils::createDirectory(file));
    // A file cannot serve as a parent directory either.
    EXPECT_FALSE(FileUtils::createDirectory(file + "/below"));
    EXPECT_TRUE(FileUtils::createDirectory(dir.path() + "/fresh/deeper"));
    EXPECT_TRUE(FileUtils::createDirectory(dir.path() + "/fresh/deeper")) << "an existing directory is fine";
}

TEST(FileUtilsPaths, DirectoryOf) {
    EXPECT_EQ(FileUtils::directoryOf("a/b/c.png"), "a/b/");
    EXPECT_EQ(FileUtils::directoryOf("c.png"), "");
}

} // namespace
