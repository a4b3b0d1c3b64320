/*
 * Loads armature files into a store keyed by armature name. The JSON text is parsed twice: once
 * here for the optional armature fields, once by the skeleton reader, which asks a resolver for
 * each picture. That resolver looks either in an atlas or in the sprite-frame cache, never in
 * both. The textures it leads to are then handed to the skeleton data, because regions hold only
 * plain pointers to them. The finished record is shared, so removing it from the store does not
 * take it from those who hold it.
 */
#include "engine/skeleton/ArmatureDataManager.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/skeleton/Atlas.hpp"
#include "engine/skeleton/MeshAttachment.hpp"
#include "engine/skeleton/RegionAttachment.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonJson.hpp"

#include <rapidjson/document.h>

#include <algorithm>
#include <deque>
#include <limits>

namespace eng {

namespace {
constexpr const char* kPictureExtension = ".png";
constexpr const char* kAtlasExtension = ".atlas";

// "a/b/HitMouseAni.json" -> "HitMouseAni".
std::string baseName(const std::string& path) {
    // Only the last dot ends the name, so "a/hero.v2.json" gives "hero.v2"; a name without a dot
    // is kept whole.
    const std::size_t slash = path.find_last_of('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return file.substr(0, file.find_last_of('.'));
}

// The armature-only fields of the file, read past by the skeleton reader.
struct ArmatureExtension {
    std::string name;
    std::string atlas;
    std::vector<MovementData> movements;
    // Tells an empty list from an absent one: an empty "movements" array gives no movements, an
    // absent one gives every animation of the skeleton.
    bool listsMovements = false;
};

ArmatureExtension readExtension(const std::string& text, const std::string& file) {
    ArmatureExtension extension;
    rapidjson::Document document;
    // The iterative flag makes the parser use its own stack instead of recursion, so deeply nested
    // files do not exhaust the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        // Text that does not parse yields an empty extension without a message; the skeleton
        // reader gets the same text later and decides whether the load fails.
        return extension;
    }
    const auto armature = document.FindMember("armature");
    if (armature == document.MemberEnd() || !armature->value.IsObject()) {
        return extension;
    }
    const rapidjson::Value& map = armature->value;
    if (map.HasMember("name") && map["name"].IsString()) {
        extension.name = map["name"].GetString();
    }
    if (map.HasMember("atlas") && map["atlas"].IsString()) {
        extension.atlas = map["atlas"].GetString();
    }
    if (!map.HasMember("movements") || !map["movements"].IsArray()) {
        return extension;
    }
    extension.listsMovements = true;
    for (const rapidjson::Value& movement : map["movements"].GetArray()) {
        if (!movement.IsObject() || !movement.HasMember("name") || !movement["name"].IsString()) {
            log("armature %s: a movement lacks its 'name'; skipped", file.c_str());
            continue;
        }
        // Only a JSON true loops; a missing field or a value of another type, such as 1, counts as
        // false.
        const bool loop =
            movement.HasMember("loop") && movement["loop"].IsBool() && movement["loop"].GetBool();
        extension.movements.push_back({movement["name"].GetString(), loop});
    }
    return extension;
}

// A sprite frame as a region: its upright corners and its trim, in the atlas convention.
TextureRegion regionOf(const SpriteFrame& frame) {
    const Size packed = frame.getRect().size;
    const QuadTexCoords corners = frame.getTexCoords(Rect(0.0f, 0.0f, packed.width, packed.height));
    TextureRegion region;
    region.texture = frame.getTexture();
    region.originU = corners.topLeft.x;
    region.originV = corners.topLeft.y;
    // The region is described by one corner and two edge vectors, each the difference of two
    // corners. A frame packed on its side therefore needs no flag: its vectors simply point along
    // other axes.
    region.acrossU = corners.topRight.x - corners.topLeft.x;
    region.acrossV = corners.topRight.y - corners.topLeft.y;
    region.downU = corners.bottomLeft.x - corners.topLeft.x;
    region.downV = corners.bottomLeft.y - corners.topLeft.y;
    region.packedWidth = packed.width;
    region.packedHeight = packed.height;
    region.originalWidth = frame.getOriginalSize().width;
    region.originalHeight = frame.getOriginalSize().height;
    // The frame's offset is measured from the centre of the untrimmed picture, the region's from
    // its edge. With an original width of 100, a packed width of 60 and an offset of 5, the left
    // margin is (100 - 60) * 0.5 + 5 = 25.
    region.offsetX = (region.originalWidth - packed.width) * 0.5f + frame.getOffset().x;
    region.offsetY = (region.originalHeight - packed.height) * 0.5f + frame.getOffset().y;
    return region;
}

// Grows the box by x, y pairs; count is the number of floats, not of points. The empty flag lets
// the first point replace the box, since joining it to the default rectangle could pull in a place
// that no picture covers.
void extend(Rect& bounds, bool& empty, const float* vertices, std::size_t count) {
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        const Rect point(vertices[i], vertices[i + 1], 0.0f, 0.0f);
        bounds = empty ? point : bounds.unionWithRect(point);
        empty = false;
    }
}

// The box the pictures of the setup pose cover, in skeleton space.
Rect setupBounds(const std::shared_ptr<const SkeletonData>& data) {
    Skeleton skeleton(data);
    Rect bounds;
    bool empty = true;
    // One buffer serves all slots and is resized for each, so its size is exactly the float count
    // passed to extend.
    std::vector<float> vertices;
    for (const Slot& slot : skeleton.getSlots()) {
        const Attachment* attachment = slot.getAttachment();
        if (!attachment) {
            continue;
        }
        if (attachment->getType() == AttachmentType::Region) {
            float corners[RegionAttachment::kCorners * 2];
            static_cast<const RegionAttachment*>(attachment)->computeWorldVertices(slot.getBone(), corners);
            extend(bounds, empty, corners, RegionAttachment::kCorners * 2);
            continue;
        }
        const VertexAttachment* shape = asVertexAttachment(attachment);
        if (!shape) {
            continue;
        }
        vertices.resize(static_cast<std::size_t>(shape->vertexCount) * 2);
        shape->computeWorldVertices(skeleton, slot, vertices.data());
        extend(bounds, empty, vertices.data(), vertices.size());
    }
    return bounds;
}

// The order of the result is the movement index. A skipped entry moves the later ones down: with
// "idle", an unknown name and "run" listed, "run" gets index 1.
std::vector<MovementData> movementsOf(const ArmatureExtension& extension, const SkeletonData& data,
                                      const std::string& file) {
    std::vector<MovementData> movements;
    if (!extension.listsMovements) {
        for (const auto& animation : data.animations) {
            movements.push_back({animation->getName(), false});
        }
        return movements;
    }
    for (const MovementData& movement : extension.movements) {
        if (!data.findAnimation(movement.name)) {
            log("armature %s: movement '%s' names no animation; skipped", file.c_str(),
                movement.name.c_str());
            continue;
        }
        movements.push_back(movement);
    }
    return movements;
}
} // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    // Created on the first call and never deleted, so it stays usable while other static objects
    // are destroyed at exit.
    static ArmatureDataManager* instance = new ArmatureDataManager();
    return instance;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(file);
    if (fullPath.empty()) {
        log("armature %s: file not found", file.c_str());
        MissingContent::note(MissingContent::Kind::Skeleton, file);
        return false;
    }
    // Compares resolved paths rather than the name given. Once the file's armature is removed or
    // replaced by another of the same name, the file is read again.
    const bool loaded = std::any_of(_armatures.begin(), _armatures.end(),
                                    [&](const auto& entry) { return entry.second->file == fullPath; });
    if (loaded) {
        return true;
    }
    const std::string text = files->getStringFromFile(fullPath);
    const ArmatureExtension extension = readExtension(text, file);
    const std::string directory = FileUtils::directoryOf(fullPath);
    std::string atlasPath = extension.atlas.empty() ? std::string() : directory + extension.atlas;
    // Without an atlas named in the file, one beside it is tried: "a/hero.json" looks for
    // "a/hero.atlas". The file's own name counts here, not the armature name it may declare.
    if (atlasPath.empty() && files->isFileExist(directory + baseName(fullPath) + kAtlasExtension)) {
        atlasPath = directory + baseName(fullPath) + kAtlasExtension;
    }

    std::unique_ptr<Atlas> atlas;
    if (!atlasPath.empty()) {
        atlas = Atlas::createFromFile(atlasPath);
        // A chosen atlas that cannot be read fails the load; there is no fallback to sprite
        // frames.
        if (!atlas) {
            return false;
        }
    }
    // A deque does not move its elements when it grows at the end, so the pointers the resolver
    // has already returned stay valid during the load. A vector could move them.
    std::deque<TextureRegion> frameRegions;
    std::vector<RefPtr<Texture2D>> frameTextures;
    const SkeletonJson::RegionResolver regions = [&](const std::string& path) -> const TextureRegion* {
        if (atlas) {
            const AtlasRegion* region = atlas->findRegion(path);
            return region ? &region->region : nullptr;
        }
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        SpriteFrame* frame = frames->getSpriteFrameByName(path);
        // Frames are looked up by the plain path first, then with the extension: "arm/hand", then
        // "arm/hand.png".
        frame = frame ? frame : frames->getSpriteFrameByName(path + kPictureExtension);
        if (!frame) {
            return nullptr;
        }
        frameTextures.emplace_back(frame->getTexture());
        frameRegions.push_back(regionOf(*frame));
        return &frameRegions.back();
    };
    std::shared_ptr<SkeletonData> skeleton = SkeletonJson::read(text, file, 1.0f, regions);
    if (!skeleton) {
        return false;
    }
    // The atlas is destroyed when this method returns, so the skeleton takes its own references to
    // the page textures. Pages whose picture did not load have none to give.
    if (atlas) {
        for (const AtlasPage& page : atlas->getPages()) {
            if (page.texture) {
                skeleton->textures.push_back(page.texture);
            }
        }
    }
    skeleton->textures.insert(skeleton->textures.end(), frameTextures.begin(), frameTextures.end());

    auto armature = std::make_shared<ArmatureData>();
    // The name is the key in the store, so it falls back to the file name rather than staying
    // empty.
    armature->name = extension.name.empty() ? baseName(file) : extension.name;
    armature->file = fullPath;
    armature->movements = movementsOf(extension, *skeleton, file);
    // Must come before the skeleton pointer is moved into the record. The size written in the file
    // is used only when both sides are positive; otherwise the box stays empty and is measured
    // from the setup pose below.
    armature->bounds = skeleton->width > 0.0f && skeleton->height > 0.0f
                           ? Rect(skeleton->x, skeleton->y, skeleton->width, skeleton->height)
                           : Rect();
    armature->skeleton = std::move(skeleton);
    if (armature->bounds.size.width <= 0.0f) {
        armature->bounds = setupBounds(armature->skeleton);
    }
    // An armature already stored under this name is replaced, even if it came from another file.
    _armatures[armature->name] = std::move(armature);
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& file) {
    // A name that no longer resolves gives an empty path, which no stored armature has, so nothing
    // is dropped.
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    for (auto entry = _armatures.begin(); entry != _armatures.end();) {
        // erase returns the entry after the removed one, so the loop goes on without touching an
        // invalid iterator.
        entry = entry->second->file == fullPath ? _armatures.erase(entry) : std::next(entry);
    }
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    const auto found = _armatures.find(name);
    return found == _armatures.end() ? nullptr : found->second;
}

void ArmatureDataManager::removeAll() {
    _armatures.clear();
}

} // namespace eng
