/*
 * Checks how the JSON configuration tables are read and looked up. A test writes a small table
 * file into a temporary content directory, has the table singleton load it through the shared
 * JsonReader, and then queries rows by id or tag. The reader keeps parsed documents, so a file
 * rewritten within a test has to be purged from it before the table is loaded again. The fixture
 * resets the game's singletons before each test, so rows and documents of an earlier test do not
 * leak in.
 */
#include "data/ItemTbl.hpp"
#include "data/JsonReader.hpp"
#include "data/MessageTbl.hpp"
#include "data/SkGlassJamTbl.hpp"
#include "data/SkMaterialTbl.hpp"
#include "data/WindowsPathTbl.hpp"
#include "support/ContentDir.hpp"
#include "support/GameReset.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

// Gives each test its own content and data directories. googletest builds a new fixture object per
// test, so both members exist before SetUp hands the data path to the reset.
class TablesTest : public ::testing::Test {
protected:
    void SetUp() override { test::resetGame(dataDir.path()); }
    test::ContentDir content;
    test::TempDir dataDir;
};

TEST_F(TablesTest, ReaderCachesDocumentsAndRejectsBrokenFiles) {
    content.write("Config/a.json", "[1, 2]");
    content.write("Config/empty.json", "");
    content.write("Config/broken.json", "[{\"ID\": 1,");
    JsonReader* reader = JsonReader::getInstance();
    rapidjson::Document* first = reader->open("Config/a.json");
    ASSERT_NE(first, nullptr);
    // The same pointer comes back, so the second open was served from the cache and the file was
    // not parsed again.
    EXPECT_EQ(reader->open("Config/a.json"), first);
    // An empty, a truncated and an absent file all give null. A failure must not leave a cache
    // entry, which purge shows by returning false.
    for (const char* path : {"Config/empty.json", "Config/broken.json", "Config/missing.json"}) {
        EXPECT_EQ(reader->open(path), nullptr) << path;
        EXPECT_FALSE(reader->purge(path)) << path; // nothing was cached
    }
    EXPECT_TRUE(reader->purge("Config/a.json"));
}

// A parser that calls itself per bracket would need two million nested calls here. The unclosed
// file makes sure that the error path copes with the same depth as the success path.
TEST_F(TablesTest, TablesNestedMillionsDeepAreReadWithoutExhaustingTheStack) {
    constexpr std::size_t kDepth = 2000000;
    const std::string open(kDepth, '[');
    content.write("Config/closed.json", open + std::string(kDepth, ']'));
    content.write("Config/unclosed.json", open);
    JsonReader* reader = JsonReader::getInstance();
    EXPECT_NE(reader->open("Config/closed.json"), nullptr);
    EXPECT_EQ(reader->open("Config/unclosed.json"), nullptr);
}

// Row 1 appears twice and the later text wins. A row without MessageID is stored under id 0, a row
// without MessageInfo has an empty text, and the bare string is skipped without stopping the load.
TEST_F(TablesTest, LaterRowsWinAndMissingKeysReadEmpty) {
    content.write(MessageTbl::kFile, R"([
        {"MessageID": 1, "MessageInfo": "first"},
        {"MessageID": 2},
        "not a row",
        {"MessageID": 1, "MessageInfo": "second"},
        {"MessageInfo": "no id"}
    ])");
    MessageTbl* messages = MessageTbl::getInstance();
    messages->loadTbl();
    EXPECT_EQ(messages->getStringByID(1), "second");
    ASSERT_NE(messages->getMessageInfoByID(2), nullptr);
    EXPECT_EQ(messages->getStringByID(2), "");
    EXPECT_EQ(messages->getStringByID(0), "no id");
    // An unknown id reads as empty text here but as null from getMessageInfoByID, so only the
    // latter tells a missing row from a row without text, such as 2.
    EXPECT_EQ(messages->getStringByID(11), "");
    EXPECT_EQ(messages->getMessageInfoByID(11), nullptr);
}

// The object at the top level would be a valid row inside an array, but here it must not be taken
// for one.
TEST_F(TablesTest, AFileThatIsNotAnArrayLeavesTheTableEmpty) {
    content.write(MessageTbl::kFile, R"({"MessageID": 1, "MessageInfo": "x"})");
    MessageTbl::getInstance()->loadTbl();
    EXPECT_EQ(MessageTbl::getInstance()->getStringByID(1), "");
}

// Ids 30 and 12 share tag 801, and 30 comes first in the file. The lookup still returns 12, so the
// id decides and not the file order.
TEST_F(TablesTest, ItemsByTagPreferTheSmallerId) {
    content.write(ItemTbl::kFile, R"([
        {"ID": 30, "Tag": 801, "ImgFilePath": "UI/Dec/late.png"},
        {"ID": 12, "Tag": 801, "ImgFilePath": "UI/Dec/early.png"},
        {"ID": 5, "Tag": 602, "ImgFilePath": "UI/Dec/back.png"}
    ])");
    ItemTbl* items = ItemTbl::getInstance();
    items->loadTbl();
    ASSERT_NE(items->getItemInfoByTag(801), nullptr);
    EXPECT_EQ(items->getItemInfoByTag(801)->getImgFilePath(), "UI/Dec/early.png");
    EXPECT_EQ(items->getItemInfoByTag(999), nullptr);
    EXPECT_EQ(items->getItemInfoByID(5)->getItemTag(), 602);
}

TEST_F(TablesTest, WindowRowsWithoutAtlasStillNameTheirLayout) {
    content.write(WindowsPathTbl::kFile, R"([
        {"ID": 0, "File": "UI/Loading/loading.json", "ImgPath": "UI/Loading/loading.png", "PlistPath": "UI/Loading/loading.plist"},
        {"ID": 2, "File": "", "ImgPath": "", "PlistPath": "null"}
    ])");
    WindowsPathTbl* paths = WindowsPathTbl::getInstance();
    paths->loadTbl();
    EXPECT_EQ(paths->getWindowPath(EWINDOW_INDEX_LOADING), "UI/Loading/loading.json");
    // The plist column holds the word null as text, and such a row must count as having no atlas,
    // just as its empty picture path suggests.
    EXPECT_FALSE(paths->getWindowInfoByID(2)->hasAtlas());
    EXPECT_EQ(paths->getWindowPath(EWINDOW_INDEX_MESSAGE_BOX), "");
    // Clearing a window without an atlas queues nothing.
    paths->clearImgByWindowIndex(EWINDOW_INDEX_SECOND_LOADING);
    paths->clearImgByWindowIndex(EWINDOW_INDEX_MESSAGE_BOX);
    EXPECT_TRUE(paths->getPendingRemovals().empty());
}

// Each column holds a different value, so a getter that reads a neighbouring column fails its own
// comparison.
TEST_F(TablesTest, IngredientRowsKeepEachColumnUnderItsOwnGetter) {
    content.write(SkMaterialTbl::kFile, R"([
        {"ID": 9, "SoundID": 42, "JsonName": "Ani/j.json", "AtlasName": "Ani/a.atlas", "AniIdle": "idle",
         "AniTakeUp": "up", "AniPour": "pour", "AniRemindTakeUp": "r_up", "AniRemindPour": "r_pour",
         "AniRemindOnBowl": "r_bowl", "AniEffectTakeUp": "e_up", "AniEffectPutDown": "e_down",
         "AniEffectOnBowl": "e_bowl", "OnBowlPosX": 310, "OnBowlPosY": 620}
    ])");
    SkMaterialTbl* table = SkMaterialTbl::getInstance();
    table->loadTbl();
    const SkMaterialInfo* flour = table->getMaterialInfoByID(9);
    ASSERT_NE(flour, nullptr);
    EXPECT_EQ(table->getMaterialInfoByID(2), nullptr);
    const std::vector<std::pair<std::string, std::string>> columns = {
        {flour->getJsonName(), "Ani/j.json"},    {flour->getAtlasName(), "Ani/a.atlas"},
        {flour->getAniIdle(), "idle"},           {flour->getAniTakeUp(), "up"},
        {flour->getAniPour(), "pour"},           {flour->getAniRemindTakeUp(), "r_up"},
        {flour->getAniRemindPour(), "r_pour"},   {flour->getAniRemindOnBowl(), "r_bowl"},
        {flour->getAniEffectTakeUp(), "e_up"},   {flour->getAniEffectPutDown(), "e_down"},
        {flour->getAniEffectOnBowl(), "e_bowl"},
    };
    for (const auto& [got, expected] : columns) {
        EXPECT_EQ(got, expected);
    }
    EXPECT_EQ(flour->getID(), 9);
    EXPECT_EQ(flour->getSoundID(), 42);
    EXPECT_EQ(flour->getOnBowlPosX(), 310);
    EXPECT_EQ(flour->getOnBowlPosY(), 620);
}

} // namespace

// Runs in two stages: a duplicate id loaded through ConfigManager, then a single full row loaded
// by the table itself. Distinct values per column again expose getters that are mixed up.
TEST_F(TablesTest, JarRowsKeepEachColumnUnderItsOwnGetterAndLoadWithTheOtherTables) {
    content.write(SkGlassJamTbl::kFile, R"([
        {"ID": 4, "SoundID": 54, "JsonName": "Ani/j.json", "AtlasName": "Ani/a.atlas", "AniIdleEmpty": "e",
         "AniIdleFull": "f", "AniHangEmpty": "he", "AniHangFull": "hf", "AniPour": "p", "AniGrowUp": "g",
         "CutImgLeft": "l.png", "CutImgMid": "m.png", "CutImgRight": "r.png"},
        {"ID": 4, "SoundID": 7, "JsonName": "Ani/later.json"}
    ])");
    SkGlassJamTbl* table = SkGlassJamTbl::getInstance();
    // The jar table is not loaded directly here, so finding row 4 shows that loadConfig includes
    // it.
    ConfigManager::getInstance()->loadConfig();
    const SkGlassJamInfo* banana = table->getGlassJamInfoByID(4);
    ASSERT_NE(banana, nullptr);
    EXPECT_EQ(banana->getSoundID(), 7) << "the later row of an id replaces the earlier";
    EXPECT_EQ(banana->getJsonName(), "Ani/later.json");
    // The later row replaces the earlier one as a whole. Its missing AniPour reads empty instead
    // of keeping the value "p".
    EXPECT_EQ(banana->getAniPour(), "");
    content.write(SkGlassJamTbl::kFile, R"([
        {"ID": 4, "SoundID": 54, "JsonName": "Ani/j.json", "AtlasName": "Ani/a.atlas", "AniIdleEmpty": "e",
         "AniIdleFull": "f", "AniHangEmpty": "he", "AniHangFull": "hf", "AniPour": "p", "AniGrowUp": "g",
         "CutImgLeft": "l.png", "CutImgMid": "m.png", "CutImgRight": "r.png"}
    ])");
    // The reader still holds the document of the first stage. Without the purge, loadTbl would get
    // the old rows, since open returns a cached document for a known path.
    JsonReader::getInstance()->purgeAll();
    table->loadTbl();
    banana = table->getGlassJamInfoByID(4);
    ASSERT_NE(banana, nullptr);
    const std::vector<std::pair<std::string, std::string>> columns = {
        {banana->getJsonName(), "Ani/j.json"}, {banana->getAtlasName(), "Ani/a.atlas"},
        {banana->getAniIdleEmpty(), "e"},      {banana->getAniIdleFull(), "f"},
        {banana->getAniHangEmpty(), "he"},     {banana->getAniHangFull(), "hf"},
        {banana->getAniPour(), "p"},           {banana->getAniGrowUp(), "g"},
        {banana->getCutImgLeft(), "l.png"},    {banana->getCutImgMid(), "m.png"},
        {banana->getCutImgRight(), "r.png"},
    };
    for (const auto& [got, expected] : columns) {
        EXPECT_EQ(got, expected);
    }
    EXPECT_EQ(banana->getID(), 4);
    EXPECT_EQ(banana->getSoundID(), 54);
    EXPECT_EQ(table->getGlassJamInfoByID(5), nullptr);
    // Clearing through ConfigManager has to empty this table too, so the row that was just read is
    // gone.
    ConfigManager::getInstance()->clearConfig();
    EXPECT_EQ(table->getGlassJamInfoByID(4), nullptr);
}
