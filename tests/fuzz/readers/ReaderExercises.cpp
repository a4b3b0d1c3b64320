/*
 * Feeds arbitrary bytes to the game's and engine's file readers and uses what they load, looking
 * for results that break a promise. An exercise takes the input as a string and returns an empty
 * string when the reader refused it or its results held up, else a sentence on what went wrong.
 * fuzzedReaders() ties a name to seed files and an exercise, and findFuzzedReader() looks one up.
 * The exercises run in one process and share the scratch folder and the engine's singletons, so
 * those that redirect paths or fill stores put them back for the next run.
 */
#include "fuzz/readers/ReaderExercises.hpp"

#include "InputScript.hpp"
#include "data/ItemTbl.hpp"
#include "data/JsonReader.hpp"
#include "data/MessageTbl.hpp"
#include "data/SkGlassJamTbl.hpp"
#include "data/SkMaterialTbl.hpp"
#include "data/WindowsPathTbl.hpp"
#include "engine/base/AutoreleasePool.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/platform/PlistReader.hpp"
#include "engine/platform/UserDefault.hpp"
#include "engine/platform/Value.hpp"
#include "engine/render/AtlasPlist.hpp"
#include "engine/render/FontFace.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/PngRowReader.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/skeleton/Armature.hpp"
#include "engine/skeleton/ArmatureDataManager.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "engine/ui/Widget.hpp"
#include "support/TempDir.hpp"

#include <rapidjson/document.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {

namespace {

// fuzzedReaders() builds its table from these two strings at its first call, so that call must not
// come from another file's static initialiser, which could run before they are constructed.
const std::string kFixtures = BRAMBLO_FUZZ_FIXTURES;
const std::string kContent = BRAMBLO_FUZZ_CONTENT;

// The folder is made at the first call and shared by all later runs, so the exercises write under
// fixed names and overwrite the previous input.
const std::string& scratch() {
    static const TempDir folder;
    return folder.path();
}

// The folder is created first because ofstream does not make missing parents. Truncation keeps the
// tail of a longer earlier input out of this one, and binary mode keeps the bytes as given. The
// stream is a temporary, so the file is closed before the function returns and a reader can open
// it at once.
void writeFile(const std::string& path, const std::string& bytes) {
    eng::FileUtils::createDirectory(eng::FileUtils::directoryOf(path));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Search paths pointed at the scratch folder for one exercise, and put back after it.
class ScratchSearchPath {
public:
    // The old paths are copied in the initialiser list, before the body replaces them.
    ScratchSearchPath() : _saved(eng::FileUtils::getInstance()->getSearchPaths()) {
        eng::FileUtils::getInstance()->setSearchPaths({scratch()});
    }
    ~ScratchSearchPath() { eng::FileUtils::getInstance()->setSearchPaths(_saved); }

private:
    std::vector<std::string> _saved;
};

// All five table files get the same input, so a seed made for one table also reaches the other
// loaders as well-formed JSON of the wrong shape. The looked-up results are dropped: this exercise
// reports no problem of its own and only drives the code.
std::string exerciseTables(const std::string& input) {
    ScratchSearchPath searchPath;
    for (const char* file : {ItemTbl::kFile, MessageTbl::kFile, SkMaterialTbl::kFile, SkGlassJamTbl::kFile,
                             WindowsPathTbl::kFile}) {
        writeFile(scratch() + "/" + file, input);
    }
    // The file names are the same in each run, so a document still held from the previous input
    // would hide the one just written. The purge therefore stands between writing and loading.
    JsonReader::getInstance()->purgeAll();
    ItemTbl::getInstance()->loadTbl();
    MessageTbl::getInstance()->loadTbl();
    SkMaterialTbl::getInstance()->loadTbl();
    SkGlassJamTbl::getInstance()->loadTbl();
    WindowsPathTbl::getInstance()->loadTbl();
    // The ids include a negative one and zero, so lookups are also made with ids a table need not
    // hold.
    for (int id : {-1, 0, 1, 2, 11, 812}) {
        ItemTbl::getInstance()->getItemInfoByTag(id);
        MessageTbl::getInstance()->getStringByID(id);
        SkMaterialTbl::getInstance()->getMaterialInfoByID(id);
        SkGlassJamTbl::getInstance()->getGlassJamInfoByID(id);
    }
    for (EWINDOW_INDEX window : {EWINDOW_INDEX_LOADING, EWINDOW_INDEX_MAIN, EWINDOW_INDEX_DECORATIVE}) {
        WindowsPathTbl::getInstance()->getWindowPath(window);
    }
    ItemTbl::getInstance()->clearTbl();
    MessageTbl::getInstance()->clearTbl();
    SkMaterialTbl::getInstance()->clearTbl();
    SkGlassJamTbl::getInstance()->clearTbl();
    WindowsPathTbl::getInstance()->clearTbl();
    JsonReader::getInstance()->purgeAll();
    return "";
}

// A layout that loads is also cloned and drawn, the way windows use it.
std::string exerciseLayout(const std::string& input) {
    eng::ui::Widget* root = eng::ui::LayoutReader::widgetFromJsonString(input, "fuzzed.json");
    if (root) {
        eng::RenderTexture* target = eng::RenderTexture::create(64, 64);
        if (target) {
            target->drawNode(root);
            // The clone is drawn as well, so that state the copy failed to take over is exercised
            // too.
            target->drawNode(root->clone());
        }
    }
    eng::AutoreleasePool::drain();
    return "";
}

// Text that is no plist and a plist that is no atlas are both proper refusals. Only an atlas that
// was accepted has its frames checked.
std::string exerciseAtlasPlist(const std::string& input) {
    eng::Value root;
    if (!eng::PlistReader::readString(input, "fuzzed.plist", root)) {
        return "";
    }
    const auto atlas = eng::AtlasPlist::read(root, "fuzzed.plist");
    if (!atlas) {
        return "";
    }
    for (const eng::AtlasFrameDefinition& frame : atlas->frames) {
        const float numbers[] = {frame.rect.origin.x,      frame.rect.origin.y,      frame.rect.size.width,
                                 frame.rect.size.height,   frame.offset.x,           frame.offset.y,
                                 frame.originalSize.width, frame.originalSize.height};
        for (float number : numbers) {
            // This test has to come before the one for negative sizes: NaN < 0 is false, so a NaN
            // width would pass that one unnoticed.
            if (!std::isfinite(number)) {
                return "frame '" + frame.name + "' has a geometry that is not finite";
            }
        }
        if (frame.rect.size.width < 0 || frame.rect.size.height < 0) {
            return "frame '" + frame.name + "' has a negative size";
        }
    }
    return "";
}

// Mended chunk checksums let mutations reach the decoder past the checksum test.
std::string withMendedChecksums(std::string png) {
    constexpr std::size_t kSignature = 8;
    // A PNG chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, 12 bytes
    // besides the data. The condition keeps the length field readable and the subtraction of 12
    // below from wrapping round.
    for (std::size_t at = kSignature; at + 12 <= png.size();) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(png[i]));
        };
        const std::uint32_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        // A length that runs past the end leaves no checksum to mend and no next chunk to find, so
        // the rest stays as it is.
        if (length > png.size() - at - 12) {
            break;
        }
        const auto* typeAndData = reinterpret_cast<const Bytef*>(png.data() + at + 4);
        // The checksum covers type and data but not the length field. For a first chunk of 13 data
        // bytes at offset 8, it runs over the 17 bytes from offset 12, is stored at 29, high byte
        // first, and the next chunk starts at 33.
        const auto crc = static_cast<std::uint32_t>(crc32(0L, typeAndData, length + 4));
        for (int i = 0; i < 4; ++i) {
            png[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
        }
        at += 12 + length;
    }
    return png;
}

// The streaming reader takes the picture a few rows at a time, as the texture streamer does; a
// picture it reads to the end has the size the whole read gives it.
std::string streamPng(const std::string& bytes, const eng::Image* whole) {
    // The reader gets its own copy of the bytes. A false from begin() or from a later slice counts
    // as a refusal, so a picture cut off halfway is no problem and its size is not compared.
    eng::PngRowReader reader(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "fuzzed.png");
    if (!reader.begin()) {
        return "";
    }
    if (reader.width() < 1 || reader.height() < 1 || reader.width() > eng::Image::kMaxSide ||
        reader.height() > eng::Image::kMaxSide) {
        return "a streamed picture of " + std::to_string(reader.width()) + "x" +
               std::to_string(reader.height());
    }
    constexpr int kRowsPerSlice = 7;
    while (!reader.finished()) {
        if (!reader.readRows(kRowsPerSlice)) {
            return "";
        }
    }
    // There is nothing to compare when the whole read refused the bytes; one reader accepting what
    // the other refuses is not reported.
    if (whole && (whole->getWidth() != reader.width() || whole->getHeight() != reader.height())) {
        return "the streamed picture is " + std::to_string(reader.width()) + "x" +
               std::to_string(reader.height()) + ", the whole read " + std::to_string(whole->getWidth()) +
               "x" + std::to_string(whole->getHeight());
    }
    return "";
}

std::string exercisePng(const std::string& input) {
    std::string problem;
    // The bytes are tried as they came, which exercises the checksum test itself, and then with
    // mended checksums, which gets mutated data beyond it.
    for (const std::string& bytes : {input, withMendedChecksums(input)}) {
        eng::Image* image = eng::Image::createWithPngData(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                          bytes.size(), "fuzzed.png");
        if (image) {
            const std::size_t channels = image->hasAlpha() ? 4 : 3;
            if (image->getWidth() < 1 || image->getHeight() < 1 || image->getWidth() > eng::Image::kMaxSide ||
                image->getHeight() > eng::Image::kMaxSide) {
                return "a picture of " + std::to_string(image->getWidth()) + "x" +
                       std::to_string(image->getHeight());
            }
            // The sides are known to be positive here, and the product is worked out in
            // std::size_t because channels comes first. A 10 x 8 picture with alpha must hold 320
            // bytes.
            if (image->getData().size() != channels * image->getWidth() * image->getHeight()) {
                return "the pixels do not fill the picture";
            }
        }
        problem = streamPng(bytes, image);
        if (!problem.empty()) {
            break;
        }
    }
    eng::AutoreleasePool::drain();
    return problem;
}

// The armature fixtures' pictures: an atlas beside the file and a sprite frame, made once.
const std::string& armatureFolder() {
    // The lambda runs once per process, and the sprite frame is registered only then. An exercise
    // that emptied the sprite frame cache would take "red.png" away from later armature runs.
    static const std::string folder = [] {
        const std::string path = scratch() + "/armature";
        eng::FileUtils::createDirectory(path);
        for (const char* file : {"draw.atlas", "draw.png"}) {
            std::filesystem::copy_file(kFixtures + "/skeleton/" + file, path + "/" + file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        eng::Texture2D* page = eng::TextureCache::getInstance()->addImage(path + "/draw.png");
        if (page) {
            eng::SpriteFrameCache::getInstance()->addSpriteFrame(
                eng::SpriteFrame::createWithTexture(page, eng::Rect(0, 0, 8, 8)), "red.png");
        }
        return path;
    }();
    return folder;
}

// The name the store keeps the armature under: the file's own, else the file's name.
std::string armatureName(const std::string& input) {
    rapidjson::Document document;
    // The iterative parser keeps its state on the heap, so deeply nested input cannot exhaust the
    // call stack as recursive parsing could.
    document.Parse<rapidjson::kParseIterativeFlag>(input.c_str(), input.size());
    // The order matters: HasMember and operator[] may only be used on an object, so each level is
    // checked before the next is opened.
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("armature") ||
        !document["armature"].IsObject() || !document["armature"].HasMember("name") ||
        !document["armature"]["name"].IsString()) {
        // This must match the base name of the "fuzzed.json" that exerciseArmature() writes.
        return "fuzzed";
    }
    return document["armature"]["name"].GetString();
}

// An armature file that loads is made into an armature, and each of its movements played and drawn.
std::string exerciseArmature(const std::string& input) {
    const std::string path = armatureFolder() + "/fuzzed.json";
    writeFile(path, input);
    eng::ArmatureDataManager* store = eng::ArmatureDataManager::getInstance();
    if (store->addArmatureFileInfo(path)) {
        eng::Armature* armature = eng::Armature::create(armatureName(input));
        eng::RenderTexture* target = eng::RenderTexture::create(64, 64);
        // Once the store has accepted a file, failing to make its armature is a problem, not a
        // refusal. The store is emptied here too, since this return skips the cleanup below.
        if (!armature) {
            store->removeAll();
            return "an armature file that loads makes no armature";
        }
        for (int movement = 0; movement < armature->getAnimation()->getMovementCount(); ++movement) {
            armature->getAnimation()->playWithIndex(movement);
            // The steps add up within a movement: no time at all, about one frame at 60 Hz, then
            // two long jumps, 3.416 seconds in total.
            for (const float step : {0.0f, 0.016f, 0.4f, 3.0f}) {
                armature->getSkeletonNode()->update(step);
                if (target) {
                    target->drawNode(armature);
                }
            }
        }
    }
    // Without this, an armature of the same name from this input could still be there when the
    // next file is loaded.
    store->removeAll();
    eng::AutoreleasePool::drain();
    return "";
}

// Whatever the store held, a value set and flushed reads back after a reload.
std::string exerciseSettings(const std::string& input) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string saved = files->getWritablePath();
    const std::string folder = scratch() + "/settings";
    eng::FileUtils::createDirectory(folder);
    files->setWritablePath(folder);
    // The store's path is asked for only after the writable path has been switched, so the input
    // goes where the store looks now.
    writeFile(eng::UserDefault::getStoreFilePath(), input);
    eng::UserDefault* store = eng::UserDefault::getInstance();
    // The store is a singleton that outlives a run, so it has to be told to read the new file. The
    // typed reads that follow meet whatever text the input put under those keys.
    store->reload();
    store->getBoolForKey("IS_SOUND_ON", true);
    store->getIntegerForKey("count", 1);
    store->getFloatForKey("volume", 0.5f);
    store->getDoubleForKey("volume", 0.5);
    store->getStringForKey("name", "");
    store->setStringForKey("fuzzed", "kept");
    std::string problem = store->flush() ? "" : "a flush failed";
    // Reading the file again makes the check below depend on what flush() wrote, not on the value
    // still in memory.
    store->reload();
    if (problem.empty() && store->getStringForKey("fuzzed") != "kept") {
        problem = "a flushed value did not read back";
    }
    // The function has a single exit so that the writable path is put back after a failure as
    // well.
    files->setWritablePath(saved);
    return problem;
}

std::string exerciseInputScript(const std::string& input) {
    std::string error;
    const auto script = InputScript::parse(input, error);
    if (!script) {
        // A refusal must say where it happened. compare() takes at most five characters, so a
        // shorter or empty error simply does not match.
        return error.compare(0, 5, "line ") == 0 ? "" : "an error without its line: " + error;
    }
    // The frames named at the lines' starts: walking every frame up to the last could take minutes.
    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line);) {
        // A line that does not start with a number gives 0, which merely asks for frame 0 again.
        const int frame = std::atoi(line.c_str());
        for (const ScriptEvent& event : script->eventsAt(frame)) {
            if (!std::isfinite(event.x) || !std::isfinite(event.y) || !std::isfinite(event.z)) {
                return "an event at frame " + std::to_string(frame) + " is not finite";
            }
        }
    }
    return "";
}

std::string exerciseFont(const std::string& input) {
    const std::string path = scratch() + "/fuzzed.ttf";
    writeFile(path, input);
    eng::FontFace* face = eng::FontFace::create(path, 24.0f);
    std::string problem;
    if (face) {
        if (!std::isfinite(face->getAscender()) || !std::isfinite(face->getLineHeight())) {
            problem = "metrics that are not finite";
        }
        // The space may have an empty bitmap, and the font may lack some of the others. A glyph
        // that does not render is skipped, not reported.
        for (char32_t codepoint : {U'A', U'g', U'9', U' ', U'\u00e9', U'\u4e2d'}) {
            eng::FontFace::GlyphBitmap glyph;
            // renderGlyph() fills the glyph, so it must be called before the size is compared.
            // Coverage is one entry per pixel: a 5 x 7 glyph needs 35.
            if (face->renderGlyph(codepoint, glyph) &&
                glyph.coverage.size() != static_cast<std::size_t>(glyph.width) * glyph.height) {
                problem = "a glyph bitmap of the wrong size";
            }
            face->getKerning(U'A', codepoint);
        }
    }
    eng::AutoreleasePool::drain();
    return problem;
}

} // namespace

// The table is built at the first call and lives until the program ends, so references and
// pointers to its entries stay valid. An entry's seeds should be files its exercise can read, as
// mutations start from them.
const std::vector<FuzzedReader>& fuzzedReaders() {
    static const std::vector<FuzzedReader> readers = {
        {"tables",
         {kContent + "/Config/Item.json", kContent + "/Config/messageBox.json",
          kContent + "/Config/UIPaths.json", kContent + "/Config/SkMaterial.json",
          kContent + "/Config/SkGlassJam.json"},
         exerciseTables,
         400},
        {"layouts",
         {kFixtures + "/ui/example_layout.json", kFixtures + "/ui/tree_layout.json",
          kFixtures + "/ui/touch_layout.json", kContent + "/UI/Menu/menu.json"},
         exerciseLayout},
        {"atlas_plists",
         {kFixtures + "/render/atlas_format0.plist", kFixtures + "/render/atlas_format1.plist",
          kFixtures + "/render/atlas_format2.plist", kFixtures + "/render/atlas_format3.plist",
          kFixtures + "/render/atlas_inferred.plist"},
         exerciseAtlasPlist},
        {"png",
         {kFixtures + "/ui/button_normal.png", kFixtures + "/ui/framed.png", kFixtures + "/ui/digits.png",
          kFixtures + "/render/atlas.png"},
         exercisePng},
        {"settings", {kFixtures + "/fuzz/UserDefault.xml"}, exerciseSettings, 250},
        {"input_scripts", {BRAMBLO_FUZZ_SCRIPT}, exerciseInputScript},
        {"fonts", {kFixtures + "/ui/Fonts/Comfortaa-Regular.ttf"}, exerciseFont},
        {"armatures",
         {kFixtures + "/skeleton/critter.json", kFixtures + "/skeleton/component.json",
          kContent + "/Particles/Ani_Component.json"},
         exerciseArmature},
    };
    return readers;
}

// Matches the whole name, case included, and gives null for an unknown one, so callers have to
// check. The pointer refers into the static table and must not be deleted.
const FuzzedReader* findFuzzedReader(const std::string& name) {
    for (const FuzzedReader& reader : fuzzedReaders()) {
        if (name == reader.name) {
            return &reader;
        }
    }
    return nullptr;
}

} // namespace test
