/*
 * Walks the sections of a required-names JSON file and, for each, loads the named content through
 * the engine's caches and readers, then looks up the listed names in the result. Window rows,
 * decoration entries, sounds and bundled files are also checked from lists and tables in the code.
 * All findings go through one method into a shared list, which run clears at the start and returns
 * at the end. Engine log lines written during a wrapped load are findings too, so a load can
 * succeed and still be reported. A failed item does not stop the run; only an unusable
 * required-names file does.
 */
#include "ContentChecker.hpp"

#include "OggCheck.hpp"

#include "data/ItemTbl.hpp"
#include "data/JsonReader.hpp"
#include "data/WindowsPathTbl.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/base/Log.hpp"
#include "engine/particles/ParticleConfig.hpp"
#include "engine/render/GLProgramCache.hpp"
#include "engine/particles/ParticleConfigReader.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/PlistReader.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/skeleton/ArmatureData.hpp"
#include "engine/skeleton/ArmatureDataManager.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonDataCache.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/Widget.hpp"
#include "minigames/MiniGTools.hpp"
#include "platform/SoundManage.hpp"

#include <rapidjson/error/en.h>
#include <set>

namespace {

// Files the code or the desktop host opens by name.
constexpr const char* kBundledFiles[] = {"Fonts/Comfortaa-Bold.ttf", "Fonts/Comfortaa-Regular.ttf", "Fonts/OFL.txt",
                                         "Parents/parents.html"};
// Rows 0 to 18 and row 21 are looked up; 19 and 20 are not, so a gap there is not reported.
constexpr int kWindowRows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21};
// Decoration entries whose tag divided by this is a piece kind make a piece from their item row.
constexpr int kDecorationKindDivisor = 100;
// Both bounds are inclusive. With the divisor of 100 they select tags 600 to 1099.
constexpr int kFirstPieceKind = 6;
constexpr int kLastPieceKind = 10;

// Looks up a member without ever failing: a missing name, or a parent that is not an object, gives
// a shared null value. Calls can therefore be chained into optional parts of the required-names
// file, and the caller needs just one type test, since null is neither object, array, string nor
// int. The null value is static because a reference to it is returned.
const rapidjson::Value& member(const rapidjson::Value& object, const char* name) {
    static const rapidjson::Value none;
    if (!object.IsObject()) {
        return none;
    }
    auto found = object.FindMember(name);
    return found == object.MemberEnd() ? none : found->value;
}

// Collects the string elements in order and drops elements of other types. Anything but an array
// gives an empty list, so a loop over the result simply does nothing for an absent section.
std::vector<std::string> strings(const rapidjson::Value& array) {
    std::vector<std::string> values;
    if (array.IsArray()) {
        for (const auto& value : array.GetArray()) {
            if (value.IsString()) {
                values.emplace_back(value.GetString());
            }
        }
    }
    return values;
}

// On false, error holds the reason; on true it is left untouched and the document may be any JSON
// type, so callers test for the array or object they need.
bool parseFile(const std::string& path, rapidjson::Document& document, std::string& error) {
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(path);
    if (text.empty()) {
        error = "missing or empty";
        return false;
    }
    // Iterative: a file nested millions deep must not exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError()) {
        error = std::string("not JSON: ") + rapidjson::GetParseError_En(document.GetParseError());
        return false;
    }
    return true;
}

} // namespace

ContentChecker::ContentChecker(std::string contentRoot, std::string requiredNames)
    : _contentRoot(std::move(contentRoot)), _requiredNames(std::move(requiredNames)) {}

void ContentChecker::problem(const std::string& file, const std::string& message) {
    _problems.push_back(file + ": " + message);
}

// Swaps the engine log from stderr to a local list while load runs, then files each captured line
// under the given file. Log lines thus come before any problem the caller adds after seeing the
// result. The return type is deduced from the body, so this definition has to stay above the first
// caller.
template <typename Load> auto ContentChecker::loadQuietly(const std::string& file, Load load) {
    std::vector<std::string> lines;
    eng::Log::setStderrEnabled(false);
    eng::Log::setSink([&lines](const std::string& line) { lines.push_back(line); });
    auto result = load();
    // The sink refers to the local list, so it must be removed before this function returns.
    eng::Log::setSink(nullptr);
    eng::Log::setStderrEnabled(true);
    for (const std::string& line : lines) {
        problem(file, line);
    }
    return result;
}

std::vector<std::string> ContentChecker::run() {
    _problems.clear();
    // Every file is read afresh from this tree, not from what an earlier run left in the caches.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    eng::TextureCache::getInstance()->removeAllTextures();
    JsonReader::getInstance()->purgeAll();
    // Content paths used by the checks are relative to this root, so it has to be set before the
    // first file is read.
    eng::FileUtils::getInstance()->setSearchPaths({_contentRoot});
    rapidjson::Document required;
    std::string error;
    // An empty error here means that the text parsed but its top level is something other than an
    // object.
    if (!parseFile(_requiredNames, required, error) || !required.IsObject()) {
        problem(_requiredNames, error.empty() ? "not a JSON object" : error);
        return _problems;
    }
    // A section absent from the file arrives as the null value, and its check then finds nothing
    // to do.
    checkTables(member(required, "tables"));
    checkWindowRows(member(required, "pending"));
    checkAtlases(member(required, "atlases"));
    checkLayouts(member(required, "layouts"));
    checkSkeletons(member(required, "skeletons"));
    checkParticles(member(required, "particles"));
    checkShaders(member(required, "shaders"));
    checkDecorationEntries();
    checkArmatures(member(required, "armatures"));
    checkPictures(member(required, "pictures"));
    checkSounds();
    checkBundledFiles();
    // Drained once the checks are over, because they work with raw pointers returned by the loads,
    // such as the layout roots.
    eng::AutoreleasePool::drain();
    return _problems;
}

// Maps each table file to an object with an optional "key", the name of the id column, and
// optional "ids", the rows that must exist. With ids 1, 2 and 5 required and rows 1 and 2 present,
// the one report is that row 5 is missing. Rows beyond the required ones are accepted.
void ContentChecker::checkTables(const rapidjson::Value& tables) {
    if (!tables.IsObject()) {
        return;
    }
    for (const auto& table : tables.GetObject()) {
        const std::string file = table.name.GetString();
        rapidjson::Document document;
        std::string error;
        if (!parseFile(file, document, error)) {
            problem(file, error);
            continue;
        }
        if (!document.IsArray()) {
            problem(file, "the top level is not an array of rows");
            continue;
        }
        const rapidjson::Value& key = member(table.value, "key");
        const char* idKey = key.IsString() ? key.GetString() : "ID";
        // A set, so an id that occurs twice counts once and is not reported.
        std::set<int> ids;
        for (const auto& row : document.GetArray()) {
            const rapidjson::Value& id = member(row, idKey);
            if (!id.IsInt()) {
                problem(file, std::string("a row without an integer \"") + idKey + "\"");
                // The row is reported and passed over, and the remaining rows are still collected
                // for the comparison below.
                continue;
            }
            ids.insert(id.GetInt());
        }
        const rapidjson::Value& requiredIds = member(table.value, "ids");
        if (requiredIds.IsArray()) {
            for (const auto& id : requiredIds.GetArray()) {
                if (id.IsInt() && ids.count(id.GetInt()) == 0) {
                    problem(file, "row " + std::to_string(id.GetInt()) + " is missing");
                }
            }
        }
    }
}

// Checks that each listed row exists, that its layout file exists and that its atlas, if it has
// one, names the same texture as the row. The table is loaded here and cleared at the end, so the
// info pointers are used only inside the loop.
void ContentChecker::checkWindowRows(const rapidjson::Value& pending) {
    const std::vector<std::string> pendingFiles = strings(pending);
    auto isPending = [&](const std::string& file) {
        return std::find(pendingFiles.begin(), pendingFiles.end(), file) != pendingFiles.end();
    };
    WindowsPathTbl* paths = WindowsPathTbl::getInstance();
    paths->loadTbl();
    for (int row : kWindowRows) {
        const WindowInfo* info = paths->getWindowInfoByID(row);
        if (!info) {
            problem(WindowsPathTbl::kFile, "row " + std::to_string(row) + " is missing");
            continue;
        }
        // A layout listed as pending exempts the whole row, its atlas included, but the row itself
        // must still exist.
        if (isPending(info->getUIPath())) {
            continue;
        }
        if (!eng::FileUtils::getInstance()->isFileExist(info->getUIPath())) {
            problem(WindowsPathTbl::kFile,
                    "row " + std::to_string(row) + ": layout \"" + info->getUIPath() + "\" does not exist");
        }
        if (!info->hasAtlas()) {
            continue;
        }
        eng::Value atlas;
        // Log lines of the read are filed under the atlas, while the problem below is filed under
        // the path table, so one bad atlas can appear under both names.
        if (!loadQuietly(info->getPlistPath(),
                         [&] { return eng::PlistReader::readFile(info->getPlistPath(), atlas); })) {
            problem(WindowsPathTbl::kFile,
                    "row " + std::to_string(row) + ": atlas \"" + info->getPlistPath() + "\" cannot be read");
            continue;
        }
        // The atlas stores its texture name relative to its own directory, while the row holds the
        // full path, so the directory is put in front before the two are compared.
        const std::string texture = eng::FileUtils::directoryOf(info->getPlistPath()) +
                                    atlas["metadata"]["textureFileName"].asString();
        if (texture != info->getImgPath()) {
            problem(WindowsPathTbl::kFile, "row " + std::to_string(row) + ": \"ImgPath\" is \"" +
                                               info->getImgPath() + "\" but the atlas uses \"" + texture +
                                               "\"");
        }
    }
    paths->clearTbl();
}

// Maps each atlas file to an array of frame names. The frames go into the shared sprite frame
// cache and are looked up there by name.
void ContentChecker::checkAtlases(const rapidjson::Value& atlases) {
    if (!atlases.IsObject()) {
        return;
    }
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    for (const auto& atlas : atlases.GetObject()) {
        const std::string file = atlas.name.GetString();
        if (!loadQuietly(file, [&] { return frames->addSpriteFramesWithFile(file); })) {
            problem(file, "the atlas cannot be loaded");
            continue;
        }
        for (const std::string& frame : strings(atlas.value)) {
            if (!frames->getSpriteFrameByName(frame)) {
                problem(file, "frame \"" + frame + "\" is missing");
            }
        }
    }
}

// Maps each layout file to an array of widget names, which are searched for from the root of the
// loaded tree.
void ContentChecker::checkLayouts(const rapidjson::Value& layouts) {
    if (!layouts.IsObject()) {
        return;
    }
    for (const auto& layout : layouts.GetObject()) {
        const std::string file = layout.name.GetString();
        eng::ui::Widget* root =
            loadQuietly(file, [&] { return eng::ui::LayoutReader::widgetFromJsonFile(file); });
        if (!root) {
            problem(file, "the layout cannot be read");
            continue;
        }
        for (const std::string& name : strings(layout.value)) {
            if (!eng::ui::Helper::seekWidgetByName(root, name)) {
                problem(file, "widget \"" + name + "\" is missing");
            }
        }
    }
}

// Maps a path without extension to the names its skeleton must hold. A stem "a/b" loads "a/b.json"
// with "a/b.atlas", and problems are filed under the .json name. Each of the lists for animations,
// bones, events and slots may be absent.
void ContentChecker::checkSkeletons(const rapidjson::Value& skeletons) {
    if (!skeletons.IsObject()) {
        return;
    }
    for (const auto& entry : skeletons.GetObject()) {
        const std::string stem = entry.name.GetString();
        const std::string file = stem + ".json";
        auto data = loadQuietly(file, [&] {
            return eng::SkeletonDataCache::getInstance()->getSkeletonData(file, stem + ".atlas", 1.0f);
        });
        if (!data) {
            problem(file, "the skeleton cannot be loaded");
            continue;
        }
        for (const std::string& name : strings(member(entry.value, "animations"))) {
            if (!data->findAnimation(name)) {
                problem(file, "animation \"" + name + "\" is missing");
            }
        }
        for (const std::string& name : strings(member(entry.value, "bones"))) {
            if (data->findBoneIndex(name) < 0) {
                problem(file, "bone \"" + name + "\" is missing");
            }
        }
        for (const std::string& name : strings(member(entry.value, "events"))) {
            if (!data->findEvent(name)) {
                problem(file, "event \"" + name + "\" is missing");
            }
        }
        const rapidjson::Value& slots = member(entry.value, "slots");
        if (!slots.IsObject()) {
            continue;
        }
        for (const auto& slot : slots.GetObject()) {
            const std::string slotName = slot.name.GetString();
            // Attachments are keyed by slot index and name, so the slot has to be resolved first;
            // a missing slot is reported once and its attachments are not tried.
            const int index = data->findSlotIndex(slotName);
            if (index < 0) {
                problem(file, "slot \"" + slotName + "\" is missing");
                continue;
            }
            for (const std::string& attachment : strings(slot.value)) {
                // Only the default skin is searched. A skeleton without one has every listed
                // attachment reported.
                if (!data->defaultSkin || !data->defaultSkin->getAttachment(index, attachment)) {
                    problem(file,
                            "attachment \"" + attachment + "\" of slot \"" + slotName + "\" is missing");
                }
            }
        }
    }
}

void ContentChecker::checkParticles(const rapidjson::Value& particles) {
    for (const std::string& file : strings(particles)) {
        eng::Value root;
        eng::ParticleConfig config;
        const bool read = loadQuietly(file, [&] {
            // The config is read from the parsed plist, so the second step runs only if the first
            // succeeded.
            return eng::PlistReader::readFile(file, root) &&
                   eng::ParticleConfigReader::read(root, file, config);
        });
        if (!read) {
            problem(file, "the particle file cannot be read");
        }
    }
}

// Each name stands for a .vsh and .fsh pair that is built as one program. Log lines of the build
// are filed under the .vsh file, even when they concern the fragment shader.
void ContentChecker::checkShaders(const rapidjson::Value& shaders) {
    for (const std::string& name : strings(shaders)) {
        const std::string vertex = name + ".vsh";
        const std::string fragment = name + ".fsh";
        const bool built = loadQuietly(vertex, [&] {
            return eng::GLProgramCache::getInstance()->getGLProgramFromFiles(vertex, fragment) != nullptr;
        });
        if (!built) {
            problem(vertex, "the shader pair with " + fragment + " does not build");
        }
    }
}

void ContentChecker::checkDecorationEntries() {
    WindowsPathTbl* paths = WindowsPathTbl::getInstance();
    paths->loadTbl();
    // The table is needed just for this one path, which is copied into a string before the table
    // is cleared.
    const std::string file = paths->getWindowPath(EWINDOW_INDEX_DECORATIVE);
    paths->clearTbl();
    eng::ui::Widget* root = loadQuietly(file, [&] { return eng::ui::LayoutReader::widgetFromJsonFile(file); });
    if (!root) {
        return;
    }
    ItemTbl* items = ItemTbl::getInstance();
    items->loadTbl();
    // An explicit stack visits every node below the root, so lists are found at whatever depth
    // they sit.
    std::vector<eng::Node*> pending{root};
    while (!pending.empty()) {
        eng::Node* node = pending.back();
        // The node is popped before its children are pushed; the other way round, the pop would
        // drop a child instead.
        pending.pop_back();
        pending.insert(pending.end(), node->getChildren().begin(), node->getChildren().end());
        auto* list = dynamic_cast<eng::ui::ListView*>(node);
        if (!list) {
            continue;
        }
        for (const eng::ui::Widget* entry : list->getItems()) {
            const int tag = entry->getTag();
            // Integer division: tag 734 gives kind 7 and is checked, while 599 gives 5 and 1100
            // gives 11, and both are skipped.
            const int kind = tag / kDecorationKindDivisor;
            if (kind < kFirstPieceKind || kind > kLastPieceKind) {
                continue;
            }
            const ItemInfo* item = items->getItemInfoByTag(tag);
            if (!item) {
                problem(file, "entry " + std::to_string(tag) + " has no row in " + ItemTbl::kFile);
            } else if (!eng::FileUtils::getInstance()->isFileExist(item->getImgFilePath())) {
                problem(file, "entry " + std::to_string(tag) + ": its picture \"" + item->getImgFilePath() +
                                  "\" does not exist");
            }
        }
    }
    items->clearTbl();
}

// Maps each armature file to the "name" to look up in it, an optional "movements" count that must
// match exactly, and an optional "played" list of movement indices that must exist.
void ContentChecker::checkArmatures(const rapidjson::Value& armatures) {
    if (!armatures.IsObject()) {
        return;
    }
    eng::ArmatureDataManager* store = eng::ArmatureDataManager::getInstance();
    for (const auto& entry : armatures.GetObject()) {
        const std::string file = entry.name.GetString();
        const rapidjson::Value& name = member(entry.value, "name");
        const std::string armatureName = name.IsString() ? name.GetString() : "";
        if (!loadQuietly(file, [&] { return store->addArmatureFileInfo(file); })) {
            problem(file, "the armature cannot be loaded");
            continue;
        }
        // Looked up before the file's info is removed, since the lookup by name goes through the
        // same store.
        auto data = store->getArmatureData(armatureName);
        store->removeArmatureFileInfo(file);
        if (!data) {
            problem(file, "armature \"" + armatureName + "\" is missing");
            continue;
        }
        const int count = static_cast<int>(data->movements.size());
        const rapidjson::Value& movements = member(entry.value, "movements");
        if (movements.IsInt() && movements.GetInt() != count) {
            problem(file, "armature \"" + armatureName + "\" has " + std::to_string(count) +
                              " movements, not " + std::to_string(movements.GetInt()));
        }
        const rapidjson::Value& played = member(entry.value, "played");
        if (!played.IsArray()) {
            continue;
        }
        for (const auto& index : played.GetArray()) {
            // Indices start at 0: with 4 movements, 3 passes while 4 and -1 are reported.
            if (index.IsInt() && (index.GetInt() < 0 || index.GetInt() >= count)) {
                problem(file, "armature \"" + armatureName + "\" has no movement " +
                                  std::to_string(index.GetInt()));
            }
        }
    }
}

void ContentChecker::checkPictures(const rapidjson::Value& pictures) {
    for (const std::string& file : strings(pictures)) {
        if (!loadQuietly(file, [&] { return eng::TextureCache::getInstance()->addImage(file); })) {
            problem(file, "the picture cannot be loaded");
        }
    }
}

// Takes the paths from the code's own tables, not from the required-names file. Both loops run
// from id 0 up to, but not including, the count, so a sound added below the count is covered
// without a change here.
void ContentChecker::checkSounds() {
    for (RES_SOUND_ID id = 0; id < SoundMapping::kSoundCount; ++id) {
        checkSound(SoundMapping::getSoundPath(id), "sound " + std::to_string(id));
    }
    for (int id = 0; id < EFFECT_MUSIC_COUNT; ++id) {
        checkSound(MiniGTools::musicData(static_cast<EFFECT_MUSIC>(id)).oggPath,
                   "mini-game sound " + std::to_string(id));
    }
}

// Decoded to the end: a file cut short still opens and plays, only shorter.
void ContentChecker::checkSound(const std::string& file, const std::string& what) {
    // Tested first so that an absent file is reported as such and not as a stream without pages.
    if (!eng::FileUtils::getInstance()->isFileExist(file)) {
        problem(file, what + " has no file");
        return;
    }
    const std::string reason = oggProblem(eng::FileUtils::getInstance()->getStringFromFile(file));
    if (!reason.empty()) {
        problem(file, what + ": " + reason);
    }
}

void ContentChecker::checkBundledFiles() {
    // Only presence is checked; the contents of these files are not read.
    for (const char* file : kBundledFiles) {
        if (!eng::FileUtils::getInstance()->isFileExist(file)) {
            problem(file, "the bundled file is missing");
        }
    }
}
