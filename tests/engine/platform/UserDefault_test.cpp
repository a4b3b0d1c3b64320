/*
 * Tests the persistent key-value store UserDefault: typed reads with defaults, flushing to
 * UserDefault.xml, and recovery from interrupted writes, failed writes and corrupt files. Setters
 * change values in memory, flush writes them to disk through a .tmp file that is renamed into
 * place, and reload drops the memory state and reads the file again. The store is a shared
 * instance that follows FileUtils' writable path, so the fixture points that path at a temporary
 * directory and collects log lines in logLines for the tests to search.
 */
#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/UserDefault.hpp"
#include "support/TempDir.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

namespace {

using eng::FileUtils;
using eng::UserDefault;

class UserDefaultTest : public ::testing::Test {
protected:
    // The order matters: the path must be switched before reload, or the shared store would read
    // the previous location. The reload also discards values an earlier test left in memory. The
    // sink comes last, so logLines starts without anything logged by this reload.
    void SetUp() override {
        savedWritablePath = FileUtils::getInstance()->getWritablePath();
        FileUtils::getInstance()->setWritablePath(dir.path());
        store()->reload();
        eng::Log::setSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be removed before the fixture is destroyed.
        eng::Log::setSink(nullptr);
        FileUtils::getInstance()->setWritablePath(savedWritablePath);
    }

    static UserDefault* store() { return UserDefault::getInstance(); }
    std::string storePath() const { return dir.path() + "/UserDefault.xml"; }
    static void writeFile(const std::string& path, const std::string& bytes) {
        // Binary mode keeps line endings as given, so corrupt contents can later be compared byte
        // for byte.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readFile(const std::string& path) {
        return FileUtils::getInstance()->getStringFromFile(path);
    }
    bool logMentions(const std::string& text) const {
        for (const std::string& line : logLines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    test::TempDir dir;
    std::string savedWritablePath;
    std::vector<std::string> logLines;
};

TEST_F(UserDefaultTest, FreshInstallReadsTheDefaults) {
    EXPECT_TRUE(store()->getBoolForKey("IS_SOUND_ON", true));
    EXPECT_FALSE(store()->getBoolForKey("HAS_RUN_MINIGAME", false));
    EXPECT_EQ(store()->getIntegerForKey("count", 7), 7);
    EXPECT_EQ(store()->getFloatForKey("volume", 0.5f), 0.5f);
    EXPECT_EQ(store()->getDoubleForKey("ratio", 2.25), 2.25);
    EXPECT_EQ(store()->getStringForKey("name", "none"), "none");
    EXPECT_FALSE(std::filesystem::exists(storePath())) << "reading must not create the store";
    EXPECT_TRUE(logLines.empty());
}

TEST_F(UserDefaultTest, FlushedValuesSurviveAReloadAndUnflushedOnesDoNot) {
    // Covers what XML handling tends to lose: blanks at both ends, markup characters, a carriage
    // return and tab that attribute normalization would turn into spaces, and the control
    // character 1, which XML 1.0 does not allow even as a character reference.
    const std::string awkward = "  <a & \"b\">\r\n\tc\x01 ";
    store()->setBoolForKey("IS_SOUND_ON", false);
    store()->setIntegerForKey("min", std::numeric_limits<int>::min());
    // One third has no finite binary or decimal form, and 5e-324 is the smallest positive double.
    // Both are compared exactly after the reload, so the stored text must carry enough digits to
    // restore the same bits.
    store()->setFloatForKey("third", 1.0f / 3.0f);
    store()->setDoubleForKey("tiny", 5e-324);
    store()->setStringForKey("awkward", awkward);
    store()->setStringForKey("empty", "");
    store()->setStringForKey("gone", "soon");
    store()->deleteValueForKey("gone");
    ASSERT_TRUE(store()->flush());
    store()->setIntegerForKey("unflushed", 1);

    store()->reload();
    EXPECT_FALSE(store()->getBoolForKey("IS_SOUND_ON", true));
    EXPECT_EQ(store()->getIntegerForKey("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store()->getFloatForKey("third"), 1.0f / 3.0f);
    EXPECT_EQ(store()->getDoubleForKey("tiny"), 5e-324);
    EXPECT_EQ(store()->getStringForKey("awkward"), awkward);
    // A stored empty string counts as present, so the default is not used.
    EXPECT_EQ(store()->getStringForKey("empty", "default"), "");
    EXPECT_EQ(store()->getStringForKey("gone", "absent"), "absent");
    // This value was set after the flush, so the reload drops it.
    EXPECT_EQ(store()->getIntegerForKey("unflushed", -1), -1);
}

TEST_F(UserDefaultTest, AWriteThatNeverRenamedLeavesTheLastFlushedStore) {
    store()->setIntegerForKey("level", 3);
    ASSERT_TRUE(store()->flush());
    const std::string flushed = readFile(storePath());
    // A crash after the temporary file was half written, before the rename.
    writeFile(storePath() + ".tmp", "<?xml version=\"1.0\"?><settings><entry key=\"level\" val");

    store()->reload();
    EXPECT_EQ(store()->getIntegerForKey("level"), 3);
    // A leftover temporary file is no error: the finished store beside it is read and nothing is
    // logged.
    EXPECT_TRUE(logLines.empty());
    store()->setIntegerForKey("level", 4);
    ASSERT_TRUE(store()->flush());
    store()->reload();
    EXPECT_EQ(store()->getIntegerForKey("level"), 4);
    // The next flush overwrites the leftover and renames it over the store, so no temporary file
    // remains.
    EXPECT_FALSE(std::filesystem::exists(storePath() + ".tmp"));
    EXPECT_NE(readFile(storePath()), flushed);
}

TEST_F(UserDefaultTest, AFirstWriteThatNeverRenamedReadsAsAFreshInstall) {
    writeFile(storePath() + ".tmp", "<settings><entry key=\"IS_SOUND_ON\" value=\"fal");
    store()->reload();
    // Without a finished store the half-written file is not consulted, so the default applies.
    EXPECT_TRUE(store()->getBoolForKey("IS_SOUND_ON", true));
}

TEST_F(UserDefaultTest, AFailedFlushKeepsTheOldFileAndTheValuesInMemory) {
    store()->setStringForKey("name", "old");
    ASSERT_TRUE(store()->flush());
    const std::string flushed = readFile(storePath());
    // A directory where the temporary file goes makes the write fail before anything is replaced.
    std::filesystem::create_directory(storePath() + ".tmp");

    store()->setStringForKey("name", "new");
    EXPECT_FALSE(store()->flush());
    EXPECT_EQ(readFile(storePath()), flushed);
    // A failed flush loses nothing in memory, so the caller can try again later.
    EXPECT_EQ(store()->getStringForKey("name"), "new");

    std::filesystem::remove(storePath() + ".tmp");
    // With the obstacle gone the same flush succeeds without the value being set again, which
    // shows that the failed attempt left the change pending.
    ASSERT_TRUE(store()->flush());
    store()->reload();
    EXPECT_EQ(store()->getStringForKey("name"), "new");
}

TEST_F(UserDefaultTest, ADirectoryWhereTheStoreGoesIsNamedAsOneAndTheFailedFlushSaysWhy) {
    // Unlike a blocked temporary file, this lets the temporary file be written and makes the
    // rename fail, since a file cannot replace a directory.
    std::filesystem::create_directory(storePath());
    store()->reload();
    EXPECT_TRUE(logMentions(storePath() + " is a directory"));
    EXPECT_FALSE(logMentions("corrupt"));
    // A directory is told apart from a damaged file, so no copy is put aside.
    EXPECT_FALSE(std::filesystem::exists(storePath() + ".corrupt"));
    store()->setStringForKey("name", "kept");
    EXPECT_FALSE(store()->flush());
    EXPECT_TRUE(logMentions("renaming it into place failed: Is a directory"));
    EXPECT_EQ(store()->getStringForKey("name"), "kept");
}

TEST_F(UserDefaultTest, ACorruptStoreIsLoggedCopiedAsideAndReplacedOnlyByTheNextFlush) {
    // The first entry is complete and only the second is cut off. The whole file is still refused,
    // so IS_SOUND_ON below reads as its default true and not as the stored false.
    const std::string corrupt = "<settings><entry key=\"IS_SOUND_ON\" value=\"false\"/><entr";
    writeFile(storePath(), corrupt);

    store()->reload();
    EXPECT_TRUE(store()->getBoolForKey("IS_SOUND_ON", true));
    EXPECT_TRUE(logMentions(storePath())) << "the log line names the file";
    EXPECT_EQ(readFile(storePath() + ".corrupt"), corrupt);
    EXPECT_EQ(readFile(storePath()), corrupt) << "nothing is written before the next flush";
    // Reading the same damaged file again finds an identical copy in .corrupt and does not add a
    // numbered one.
    store()->reload();
    EXPECT_FALSE(std::filesystem::exists(storePath() + ".corrupt-1")) << "the same bytes are kept once";

    store()->setBoolForKey("IS_SOUND_ON", false);
    ASSERT_TRUE(store()->flush());
    store()->reload();
    EXPECT_FALSE(store()->getBoolForKey("IS_SOUND_ON", true));

    // A later, different corruption does not overwrite the first copy.
    writeFile(storePath(), "<wrong-root/>");
    store()->reload();
    EXPECT_EQ(readFile(storePath() + ".corrupt"), corrupt);
    // The first copy holds different bytes, so this one takes the next free name, with the suffix
    // -1.
    EXPECT_EQ(readFile(storePath() + ".corrupt-1"), "<wrong-root/>");
}

TEST_F(UserDefaultTest, TextOfTheWrongTypeFallsBackToTheDefaultAndNamesTheKey) {
    struct Case {
        const char* key;
        const char* text;
    };
    // Each text is wrong for the type it is read as below: yes is not an accepted boolean, 12abc
    // and 1.5x have trailing characters, and 99999999999 exceeds the largest int, 2147483647.
    const Case cases[] = {{"flag", "yes"}, {"count", "12abc"}, {"big", "99999999999"}, {"ratio", "1.5x"}};
    std::string entries;
    for (const Case& c : cases) {
        entries += std::string("<entry key=\"") + c.key + "\" value=\"" + c.text + "\"/>";
    }
    // The entry without a key must not make the reader reject the other entries.
    writeFile(storePath(), "<settings>" + entries + "<entry value=\"no key\"/></settings>");
    store()->reload();

    EXPECT_TRUE(store()->getBoolForKey("flag", true));
    EXPECT_EQ(store()->getIntegerForKey("count", -1), -1);
    EXPECT_EQ(store()->getIntegerForKey("big", -1), -1);
    EXPECT_EQ(store()->getDoubleForKey("ratio", -1.0), -1.0);
    for (const Case& c : cases) {
        EXPECT_TRUE(logMentions(std::string("\"") + c.key + "\"")) << c.key;
    }
    // Falling back to a default does not alter the stored text, so it can still be read as a
    // string.
    EXPECT_EQ(store()->getStringForKey("count"), "12abc") << "the text itself is still there";
}

TEST_F(UserDefaultTest, AChangedWritableDirectorySwitchesStoresAndKeepsPendingChanges) {
    test::TempDir other;
    store()->setIntegerForKey("where", 1);
    FileUtils::getInstance()->setWritablePath(other.path());
    // The store notices the new writable path on this read, without a reload call, and finds no
    // value there.
    EXPECT_EQ(store()->getIntegerForKey("where", 0), 0);
    store()->setIntegerForKey("where", 2);
    ASSERT_TRUE(store()->flush());

    FileUtils::getInstance()->setWritablePath(dir.path());
    // The value 1 was never flushed explicitly, yet it is found after switching back, so it was
    // not written into the other directory's store or dropped.
    EXPECT_EQ(store()->getIntegerForKey("where", 0), 1) << "the unflushed change went to its own store";
    FileUtils::getInstance()->setWritablePath(other.path());
    EXPECT_EQ(store()->getIntegerForKey("where", 0), 2);
}

// A relative folder means the one under the working folder of the moment it is set; the store is
// read back from where it was written, not looked up through the content search paths.
TEST_F(UserDefaultTest, ARelativeWritableDirectoryKeepsItsStoreWhereItWasWritten) {
    test::TempDir work;
    test::TempDir elsewhere;
    const std::filesystem::path startFolder = std::filesystem::current_path();
    const std::vector<std::string> savedSearchPaths = FileUtils::getInstance()->getSearchPaths();
    // The search paths lead to a folder without a store. If reload looked the file up through
    // them, it would find nothing and sound would read as its default true.
    FileUtils::getInstance()->setSearchPaths({elsewhere.path()});
    std::filesystem::current_path(work.path());
    FileUtils::getInstance()->setWritablePath("data");
    // Moving away after setting the path shows that "data" was fixed to the work folder at that
    // moment; resolved later, the store would land under elsewhere.
    std::filesystem::current_path(elsewhere.path());
    store()->setBoolForKey("sound", false);
    const bool flushed = store()->flush();
    store()->reload();
    const bool sound = store()->getBoolForKey("sound", true);
    // The results are kept in locals so that the process-wide working folder and search paths are
    // restored before ASSERT_TRUE can leave the test.
    std::filesystem::current_path(startFolder);
    FileUtils::getInstance()->setSearchPaths(savedSearchPaths);

    ASSERT_TRUE(flushed);
    EXPECT_TRUE(std::filesystem::exists(work.path() + "/data/UserDefault.xml"));
    EXPECT_FALSE(sound);
}

} // namespace
