/*
 * Builds a `SkeletonData` from a skeleton's JSON text. The reader goes through the parts in order
 * of dependency, and each pass looks names up in the lists that earlier passes filled. Trouble in
 * the header, bones or slots rejects the whole file, while an attachment that does not fit is
 * logged and left out. Linked meshes are queued while skins are read and completed after the last
 * skin. `readFile` adds the file lookup, the choice between binary and JSON content, and the hold
 * on the atlas textures.
 */
#include "engine/skeleton/SkeletonJson.hpp"

#include "engine/base/Log.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/skeleton/AnimationJson.hpp"
#include "engine/skeleton/Atlas.hpp"
#include "engine/skeleton/AttachmentPictures.hpp"
#include "engine/skeleton/BoundingBoxAttachment.hpp"
#include "engine/skeleton/ClippingAttachment.hpp"
#include "engine/skeleton/ConstraintJson.hpp"
#include "engine/skeleton/JsonFields.hpp"
#include "engine/skeleton/MeshAttachment.hpp"
#include "engine/skeleton/PathAttachment.hpp"
#include "engine/skeleton/PointAttachment.hpp"
#include "engine/skeleton/RegionAttachment.hpp"
#include "engine/skeleton/SkeletonBinary.hpp"

#include <rapidjson/error/en.h>

#include <cmath>
#include <limits>

namespace eng {

using detail::JsonContext;
using detail::JsonLayout;

namespace {
// Also the skin in which a linked mesh looks for its parent when it names none.
constexpr const char* kDefaultSkinName = "default";
// Mesh vertices are drawn with 16-bit indices.
constexpr std::size_t kMaxMeshVertices = std::numeric_limits<std::uint16_t>::max();
// Far beyond any export; keeps a hostile file from asking for millions of pictures.
constexpr int kMaxSequenceFrames = 10000;
constexpr int kMaxSequenceDigits = 9;

std::string quoted(const char* kind, const std::string& name) {
    return std::string(kind) + " '" + name + "'";
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Unknown text gives `Normal` with `known` set to false, which lets the caller log the bad value
// and carry on.
TransformMode parseTransformMode(const std::string& text, bool& known) {
    known = true;
    if (text == "normal") {
        return TransformMode::Normal;
    }
    if (text == "onlyTranslation") {
        return TransformMode::OnlyTranslation;
    }
    if (text == "noRotationOrReflection") {
        return TransformMode::NoRotationOrReflection;
    }
    if (text == "noScale") {
        return TransformMode::NoScale;
    }
    if (text == "noScaleOrReflection") {
        return TransformMode::NoScaleOrReflection;
    }
    known = false;
    return TransformMode::Normal;
}

// Follows the same contract as `parseTransformMode`: unknown text falls back to `Normal` and
// clears `known`.
SlotBlendMode parseBlendMode(const std::string& text, bool& known) {
    known = true;
    if (text == "normal") {
        return SlotBlendMode::Normal;
    }
    if (text == "additive") {
        return SlotBlendMode::Additive;
    }
    if (text == "multiply") {
        return SlotBlendMode::Multiply;
    }
    if (text == "screen") {
        return SlotBlendMode::Screen;
    }
    known = false;
    return SlotBlendMode::Normal;
}

// A linked mesh waits for its parent, which may sit in a skin read later.
struct PendingLink {
    // Borrowed: the skin that receives the mesh owns it and must keep it until the links are
    // resolved.
    MeshAttachment* mesh;
    std::string parentSkin;
    // The linked mesh's own slot, which is also the slot where the parent is looked up.
    int slotIndex;
    // The key under which the skin stores the parent, which can differ from the parent
    // attachment's name.
    std::string parentKey;
    bool inheritDeform;
};

// Holds the state of a single read: the context with source name, scale and layout, the data being
// built, and the linked meshes still waiting. A new reader is made for each file, so no layout or
// link carries over.
class SkeletonJsonReader {
public:
    SkeletonJsonReader(const std::string& sourceName, float scale,
                       const SkeletonJson::RegionResolver& regions)
        : _regions(regions) {
        _context.source = sourceName;
        _context.scale = scale;
    }

    // Null means the text did not parse, its top level is not an object, or the header, bones or
    // slots were rejected. The passes after those return no status, so they cannot fail the read.
    std::shared_ptr<SkeletonData> read(const std::string& json) {
        rapidjson::Document document;
        // The iterative parser keeps deeply nested input off the call stack.
        document.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
        if (document.HasParseError()) {
            _context.warn("not valid JSON (%s at offset %zu)",
                          rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
            return nullptr;
        }
        if (!document.IsObject()) {
            _context.warn("the top level is not an object");
            return nullptr;
        }
        _data = std::make_shared<SkeletonData>();
        _data->name = _context.source;
        // The order matters: the header picks the layout, and slots look up their bones by name.
        // The short circuit stops at the first part that fails.
        if (!readHeader(document) || !readBones(document) || !readSlots(document)) {
            return nullptr;
        }
        // Constraints come before skins because a skin's scoped lists name them. Animations come
        // last and receive the data with everything else loaded.
        detail::readConstraints(_context, *_data, document);
        readSkins(document);
        readEvents(document);
        readAnimations(document);
        return _data;
    }

private:
    bool readHeader(const rapidjson::Value& root) {
        const rapidjson::Value* header = detail::findObject(_context, root, "skeleton", "the file");
        if (!header) {
            // A file without a header is accepted; its version stays empty and the layout keeps
            // the context's default.
            return true;
        }
        const std::string owner = "skeleton";
        _data->version = detail::readString(_context, *header, "spine", "", owner);
        // "4.1.20" selects the version 4 layout, "3.8.99" passes silently, "3.7.94" is read with a
        // warning, and "2.1" is rejected. The dot is part of the test, so "40.1" is rejected too.
        // An empty version passes without a warning.
        if (startsWith(_data->version, "4.")) {
            _context.layout = JsonLayout::Version4;
        } else if (!_data->version.empty() && !startsWith(_data->version, "3.")) {
            _context.warn("skeleton: 'spine' version %s is neither 3.x nor 4.x", _data->version.c_str());
            return false;
        } else if (!_data->version.empty() && !startsWith(_data->version, "3.8")) {
            _context.warn("skeleton: 'spine' version %s is read with the 3.8 layout", _data->version.c_str());
        }
        _data->x = detail::readFloat(_context, *header, "x", 0.0f, owner) * _context.scale;
        _data->y = detail::readFloat(_context, *header, "y", 0.0f, owner) * _context.scale;
        _data->width = detail::readFloat(_context, *header, "width", 0.0f, owner) * _context.scale;
        _data->height = detail::readFloat(_context, *header, "height", 0.0f, owner) * _context.scale;
        return true;
    }

    bool readBones(const rapidjson::Value& root) {
        const rapidjson::Value* bones = detail::findArray(_context, root, "bones", "the file");
        // At least one bone is required, whereas a file without slots is still accepted.
        if (!bones || bones->Empty()) {
            _context.warn("'bones' is missing or empty");
            return false;
        }
        for (rapidjson::SizeType i = 0; i < bones->Size(); ++i) {
            if (!readBone((*bones)[i], static_cast<int>(i))) {
                return false;
            }
        }
        return true;
    }

    bool readBone(const rapidjson::Value& map, int index) {
        const std::string position = "bones[" + std::to_string(index) + "]";
        const char* name = detail::readString(_context, map, "name", position);
        if (!name) {
            _context.warn("%s: 'name' is missing", position.c_str());
            return false;
        }
        BoneData bone;
        bone.name = name;
        // The index equals the bone's position in `_data->bones`, because any bone that fails
        // aborts the read and none is skipped.
        bone.index = index;
        const std::string owner = quoted("bone", bone.name);
        // A repeated name has to be refused because slots, skins and child bones refer to bones by
        // name, and a lookup would only ever find the first.
        if (_data->findBoneIndex(bone.name) >= 0) {
            _context.warn("%s: the name is used twice", owner.c_str());
            return false;
        }
        if (const char* parent = detail::readString(_context, map, "parent", owner)) {
            // The bone joins the list only at the end of this method, so the lookup sees earlier
            // bones alone. That enforces the parents-first order and also refuses a bone that
            // names itself as parent.
            bone.parentIndex = _data->findBoneIndex(parent);
            if (bone.parentIndex < 0) {
                _context.warn("%s: 'parent' %s is not an earlier bone", owner.c_str(), parent);
                return false;
            }
        }
        // Only lengths and offsets are scaled. At scale 0.5, an x of 100 becomes 50, while a
        // rotation of 30 stays 30, as do the scale and shear factors.
        const float scale = _context.scale;
        bone.length = detail::readFloat(_context, map, "length", 0.0f, owner) * scale;
        bone.x = detail::readFloat(_context, map, "x", 0.0f, owner) * scale;
        bone.y = detail::readFloat(_context, map, "y", 0.0f, owner) * scale;
        bone.rotation = detail::readFloat(_context, map, "rotation", 0.0f, owner);
        bone.scaleX = detail::readFloat(_context, map, "scaleX", 1.0f, owner);
        bone.scaleY = detail::readFloat(_context, map, "scaleY", 1.0f, owner);
        bone.shearX = detail::readFloat(_context, map, "shearX", 0.0f, owner);
        bone.shearY = detail::readFloat(_context, map, "shearY", 0.0f, owner);
        bone.skinRequired = detail::readBool(_context, map, "skin", false, owner);
        // 4.2 renamed "transform" to "inherit".
        const char* modeKey = map.HasMember("inherit") ? "inherit" : "transform";
        const std::string mode = detail::readString(_context, map, modeKey, "normal", owner);
        bool known = false;
        bone.transformMode = parseTransformMode(mode, known);
        if (!known) {
            // An unknown mode costs only the mode: the bone is kept, since later parts may refer
            // to it.
            _context.warn("%s: '%s' %s is unknown; using normal", owner.c_str(), modeKey, mode.c_str());
        }
        _data->bones.push_back(std::move(bone));
        return true;
    }

    bool readSlots(const rapidjson::Value& root) {
        const rapidjson::Value* slots = detail::findArray(_context, root, "slots", "the file");
        if (!slots) {
            // No slot list simply means a skeleton without slots.
            return true;
        }
        for (rapidjson::SizeType i = 0; i < slots->Size(); ++i) {
            if (!readSlot((*slots)[i], static_cast<int>(i))) {
                return false;
            }
        }
        return true;
    }

    bool readSlot(const rapidjson::Value& map, int index) {
        const std::string position = "slots[" + std::to_string(index) + "]";
        const char* name = detail::readString(_context, map, "name", position);
        const char* boneName = detail::readString(_context, map, "bone", position);
        if (!name || !boneName) {
            _context.warn("%s: '%s' is missing", position.c_str(), name ? "bone" : "name");
            return false;
        }
        SlotData slot;
        slot.name = name;
        // As with bones, a failing slot ends the read, so the index matches the slot's position in
        // the list. Attachments and linked meshes rely on it.
        slot.index = index;
        const std::string owner = quoted("slot", slot.name);
        if (_data->findSlotIndex(slot.name) >= 0) {
            _context.warn("%s: the name is used twice", owner.c_str());
            return false;
        }
        // Bones are complete by now, so a name that is not found here will not turn up later.
        slot.boneIndex = _data->findBoneIndex(boneName);
        if (slot.boneIndex < 0) {
            _context.warn("%s: 'bone' %s does not exist", owner.c_str(), boneName);
            return false;
        }
        slot.color = detail::readColor(_context, map, "color", Color4F::WHITE, true, owner);
        if (map.IsObject() && map.HasMember("dark")) {
            const char* dark = detail::readString(_context, map, "dark", owner);
            // Set only when the colour parsed, so an unreadable value leaves the slot with
            // ordinary tinting. An absent key does the same without a warning.
            slot.hasDarkColor = dark && detail::parseHexColor(dark, false, slot.darkColor);
            if (!slot.hasDarkColor) {
                _context.warn("%s: 'dark' is not an RRGGBB colour; no two-colour tint", owner.c_str());
            }
        }
        // Stored as plain text and not checked, because the skins that hold the attachments are
        // read later.
        slot.attachmentName = detail::readString(_context, map, "attachment", "", owner);
        const std::string blend = detail::readString(_context, map, "blend", "normal", owner);
        bool known = false;
        slot.blendMode = parseBlendMode(blend, known);
        if (!known) {
            _context.warn("%s: 'blend' %s is unknown; using normal", owner.c_str(), blend.c_str());
        }
        _data->slots.push_back(std::move(slot));
        return true;
    }

    // The names a skin lists under `key`, as indices; names that find nothing are logged and left out.
    template <typename FindIndex>
    void readScopedList(const rapidjson::Value& map, const char* key, const std::string& owner,
                        std::vector<int>& out, FindIndex findIndex) {
        // An absent key is normal and leaves `out` untouched.
        const rapidjson::Value* list = map.HasMember(key) ? detail::findArray(_context, map, key, owner) : nullptr;
        if (!list) {
            return;
        }
        for (const rapidjson::Value& name : list->GetArray()) {
            // An entry that is not a string is treated like an unknown name, so it is logged and
            // dropped while the rest of the list is kept.
            const int index = name.IsString() ? findIndex(name.GetString()) : -1;
            if (index < 0) {
                _context.warn("%s: '%s' names nothing of that kind; left out", owner.c_str(), key);
                continue;
            }
            out.push_back(index);
        }
    }

    // Turns the names of bones and constraints that belong to this skin into indices, so both must
    // already be loaded. Only the array form of "skins" comes through here.
    void readSkinScope(const rapidjson::Value& map, Skin& skin) {
        const std::string owner = "skin '" + skin.getName() + "'";
        const SkeletonData& data = *_data;
        Skin::Scoped& scoped = skin.getScoped();
        readScopedList(map, "bones", owner, scoped.bones,
                       [&](const std::string& name) { return data.findBoneIndex(name); });
        readScopedList(map, "ik", owner, scoped.ikConstraints,
                       [&](const std::string& name) { return data.findIkConstraintIndex(name); });
        readScopedList(map, "transform", owner, scoped.transformConstraints,
                       [&](const std::string& name) { return data.findTransformConstraintIndex(name); });
        readScopedList(map, "path", owner, scoped.pathConstraints,
                       [&](const std::string& name) { return data.findPathConstraintIndex(name); });
        readScopedList(map, "physics", owner, scoped.physicsConstraints,
                       [&](const std::string& name) { return data.findPhysicsConstraintIndex(name); });
    }

    // Accepts two layouts. In the array form each entry carries its name, attachments and scoped
    // lists; in the object form the key is the skin's name and the value holds its attachments
    // directly.
    void readSkins(const rapidjson::Value& root) {
        const auto member = root.FindMember("skins");
        if (member == root.MemberEnd()) {
            return;
        }
        const rapidjson::Value& skins = member->value;
        if (skins.IsArray()) {
            for (const rapidjson::Value& skin : skins.GetArray()) {
                const char* name = detail::readString(_context, skin, "name", "skins[]");
                const rapidjson::Value* attachments =
                    detail::findObject(_context, skin, "attachments", "skin");
                if (!name) {
                    _context.warn("skins[]: 'name' is missing; skin skipped");
                    continue;
                }
                // A repeated name gives null, so the second entry's scoped lists are not added to
                // the first skin.
                if (Skin* read = readSkin(name, attachments)) {
                    readSkinScope(skin, *read);
                }
            }
        } else if (skins.IsObject()) {
            for (const auto& skin : skins.GetObject()) {
                // A value that is not an object still makes a skin, only without attachments.
                readSkin(skin.name.GetString(), skin.value.IsObject() ? &skin.value : nullptr);
            }
        } else {
            _context.warn("'skins' is neither an array nor an object; no skins");
        }
        // This has to wait until the last skin is in, since a linked mesh may name a parent in a
        // skin that comes after its own.
        resolveLinkedMeshes();
        for (const auto& skin : _data->skins) {
            if (skin->getName() == kDefaultSkinName) {
                // Points at the skin object itself, not at the vector's element, so it would stay
                // valid if the vector grew.
                _data->defaultSkin = skin.get();
            }
        }
    }

    // The skin read, or null when its name was taken.
    Skin* readSkin(const std::string& name, const rapidjson::Value* attachments) {
        if (_data->findSkin(name)) {
            _context.warn("skin '%s': the name is used twice; the second is skipped", name.c_str());
            return nullptr;
        }
        // The skin is given the number of slots, which is why slots must be complete before any
        // skin is read.
        auto skin = std::make_unique<Skin>(name, _data->slots.size());
        if (attachments) {
            for (const auto& slotEntry : attachments->GetObject()) {
                const std::string slotName = slotEntry.name.GetString();
                const int slotIndex = _data->findSlotIndex(slotName);
                // One bad slot entry costs only its own attachments; the remaining slots of the
                // skin are still read.
                if (slotIndex < 0 || !slotEntry.value.IsObject()) {
                    _context.warn("skin '%s': slot %s %s; skipped", name.c_str(), slotName.c_str(),
                                  slotIndex < 0 ? "does not exist" : "is not an object");
                    continue;
                }
                for (const auto& entry : slotEntry.value.GetObject()) {
                    const std::string key = entry.name.GetString();
                    // Replacing would free an attachment a pending linked-mesh entry still names.
                    if (skin->getAttachment(slotIndex, key)) {
                        _context.warn("skin '%s': attachment '%s' of slot '%s' is used twice; the second is "
                                      "skipped",
                                      name.c_str(), key.c_str(), slotName.c_str());
                        continue;
                    }
                    // Null means the attachment was refused, and the reason has already been
                    // logged.
                    if (auto attachment = readAttachment(entry.value, key, slotIndex)) {
                        skin->addAttachment(slotIndex, key, std::move(attachment));
                    }
                }
            }
        }
        // Moving the `unique_ptr` does not move the skin or its attachments, so the mesh pointers
        // held in `_links` stay valid.
        _data->skins.push_back(std::move(skin));
        return _data->skins.back().get();
    }

    // Picks the reader from the "type" text, with region as the default. Null means the entry is
    // skipped; the skin and its other attachments are unaffected.
    std::unique_ptr<Attachment> readAttachment(const rapidjson::Value& map, const std::string& key,
                                               int slotIndex) {
        const std::string owner = "attachment '" + key + "' of slot '" + _data->slots[slotIndex].name + "'";
        if (!map.IsObject()) {
            _context.warn("%s: not an object; skipped", owner.c_str());
            return nullptr;
        }
        // Names fall back step by step: the name defaults to the key, and for regions and meshes
        // the path defaults to the name. With key "hand", name "hand-left" and no path, the
        // picture looked up is "hand-left".
        const std::string name = detail::readString(_context, map, "name", key, owner);
        const std::string type = detail::readString(_context, map, "type", "region", owner);
        if (type == "region") {
            return readRegion(map, name, owner);
        }
        if (type == "boundingbox") {
            return readBoundingBox(map, name, owner);
        }
        if (type == "mesh" || type == "linkedmesh") {
            return readMesh(map, name, owner, type == "linkedmesh", slotIndex);
        }
        if (type == "path") {
            return readPathAttachment(map, name, owner);
        }
        if (type == "clipping") {
            return readClipping(map, name, owner);
        }
        if (type == "point") {
            return readPoint(map, name, owner);
        }
        _context.warn("%s: 'type' %s is unknown; skipped", owner.c_str(), type.c_str());
        return nullptr;
    }

    std::unique_ptr<Attachment> readRegion(const rapidjson::Value& map, const std::string& name,
                                           const std::string& owner) {
        auto region = std::make_unique<RegionAttachment>(name);
        const float scale = _context.scale;
        region->path = detail::readString(_context, map, "path", name, owner);
        region->x = detail::readFloat(_context, map, "x", 0.0f, owner) * scale;
        region->y = detail::readFloat(_context, map, "y", 0.0f, owner) * scale;
        region->rotation = detail::readFloat(_context, map, "rotation", 0.0f, owner);
        region->scaleX = detail::readFloat(_context, map, "scaleX", 1.0f, owner);
        region->scaleY = detail::readFloat(_context, map, "scaleY", 1.0f, owner);
        // The default is in file units and is scaled like a value from the file: at scale 0.5 a
        // missing width gives 16.
        region->width = detail::readFloat(_context, map, "width", 32.0f, owner) * scale;
        region->height = detail::readFloat(_context, map, "height", 32.0f, owner) * scale;
        region->color = detail::readColor(_context, map, "color", Color4F::WHITE, true, owner);
        region->sequence = readSequence(map, owner);
        // Runs once path, size and sequence are filled in. The callback looks pictures up through
        // `findRegion`, so a missing one is logged with this attachment's name.
        bindPictures(*region, [&](const std::string& path) { return findRegion(path, owner); });
        return region;
    }

    std::unique_ptr<Attachment> readBoundingBox(const rapidjson::Value& map, const std::string& name,
                                                const std::string& owner) {
        auto box = std::make_unique<BoundingBoxAttachment>(name);
        const int vertexCount = detail::readInt(_context, map, "vertexCount", 0, owner);
        // The lower bound is tested before the cast, because a negative count would turn into a
        // huge unsigned number. A missing "vertexCount" reads as 0 and is refused here too.
        if (vertexCount < 3 || !readVertices(map, static_cast<std::size_t>(vertexCount), *box, owner)) {
            _context.warn("%s: needs 'vertexCount' >= 3 and matching 'vertices'; skipped", owner.c_str());
            return nullptr;
        }
        box->color = detail::readColor(_context, map, "color", Color4F::WHITE, true, owner);
        return box;
    }

    std::unique_ptr<Attachment> readClipping(const rapidjson::Value& map, const std::string& name,
                                             const std::string& owner) {
        auto clip = std::make_unique<ClippingAttachment>(name);
        const int vertexCount = detail::readInt(_context, map, "vertexCount", 0, owner);
        // Clip polygons share the meshes' ceiling of 65535 vertices. The tests run left to right,
        // so the vertices are read only once the count is in range.
        if (vertexCount < 3 || static_cast<std::size_t>(vertexCount) > kMaxMeshVertices ||
            !readVertices(map, static_cast<std::size_t>(vertexCount), *clip, owner)) {
            _context.warn("%s: needs 'vertexCount' >= 3 and matching 'vertices'; skipped", owner.c_str());
            return nullptr;
        }
        if (const char* end = detail::readString(_context, map, "end", owner)) {
            clip->endSlotIndex = _data->findSlotIndex(end);
            // An unknown end slot leaves -1 and keeps the attachment, so a wrong name lengthens
            // the clip instead of losing it.
            if (clip->endSlotIndex < 0) {
                _context.warn("%s: 'end' %s is not a slot; clips to the end of the draw order", owner.c_str(), end);
            }
        }
        clip->color = detail::readColor(_context, map, "color", Color4F::WHITE, true, owner);
        return clip;
    }

    std::unique_ptr<Attachment> readPoint(const rapidjson::Value& map, const std::string& name,
                                          const std::string& owner) {
        auto point = std::make_unique<PointAttachment>(name);
        // The position is scaled with the skeleton, while the rotation below is an angle and is
        // not.
        point->x = detail::readFloat(_context, map, "x", 0.0f, owner) * _context.scale;
        point->y = detail::readFloat(_context, map, "y", 0.0f, owner) * _context.scale;
        point->rotation = detail::readFloat(_context, map, "rotation", 0.0f, owner);
        point->color = detail::readColor(_context, map, "color", Color4F::WHITE, true, owner);
        return point;
    }

    // Null when the attachment has no "sequence"; logged and null when it is malformed.
    std::unique_ptr<AttachmentSequence> readSequence(const rapidjson::Value& map, const std::string& owner) {
        const rapidjson::Value* block = map.HasMember("sequence") ? detail::findObject(_context, map, "sequence", owner)
                                                                  : nullptr;
        if (!block) {
            return nullptr;
        }
        auto sequence = std::make_unique<AttachmentSequence>();
        sequence->count = detail::readInt(_context, *block, "count", 0, owner);
        sequence->start = detail::readInt(_context, *block, "start", 1, owner);
        sequence->digits = detail::readInt(_context, *block, "digits", 0, owner);
        sequence->setupIndex = detail::readInt(_context, *block, "setup", 0, owner);
        // `setupIndex` counts from 0 within the frames, whatever number `start` has: 4 frames
        // allow 0 to 3. A missing "count" reads as 0 and is refused. The caller keeps the
        // attachment and goes on without a sequence.
        if (sequence->count < 1 || sequence->count > kMaxSequenceFrames || sequence->start < 0 ||
            sequence->start > kMaxSequenceFrames || sequence->digits < 0 || sequence->digits > kMaxSequenceDigits ||
            sequence->setupIndex < 0 || sequence->setupIndex >= sequence->count) {
            _context.warn("%s: 'sequence' needs 1..%d frames and a setup frame among them; the path's own picture "
                          "is drawn",
                          owner.c_str(), kMaxSequenceFrames);
            return nullptr;
        }
        return sequence;
    }

    std::unique_ptr<Attachment> readPathAttachment(const rapidjson::Value& map, const std::string& name,
                                                   const std::string& owner) {
        auto path = std::make_unique<PathAttachment>(name);
        const int vertexCount = detail::readInt(_context, map, "vertexCount", 0, owner);
        // The tests stop at the first failure, so the vertices are read only for a positive
        // multiple of 3, which also makes the division exact: 12 vertices need 4 lengths. Lengths
        // are distances and take the same scale as the positions.
        const bool fits = vertexCount >= 3 && vertexCount % 3 == 0 &&
                          readVertices(map, static_cast<std::size_t>(vertexCount), *path, owner) &&
                          readNumbers(map, "lengths", path->lengths, _context.scale, owner) &&
                          path->lengths.size() == static_cast<std::size_t>(vertexCount / 3);
        if (!fits) {
            _context.warn(
                "%s: needs 'vertexCount' (3 per point), matching 'vertices' and one 'lengths' entry "
                "per point; skipped",
                owner.c_str());
            return nullptr;
        }
        path->closed = detail::readBool(_context, map, "closed", false, owner);
        path->constantSpeed = detail::readBool(_context, map, "constantSpeed", true, owner);
        path->color = detail::readColor(_context, map, "color", Color4F::WHITE, true, owner);
        return path;
    }

    // An ordinary mesh leaves here complete. A linked one is returned with only its own fields,
    // without geometry or picture, and waits in `_links` for `resolveLinkedMeshes`.
    std::unique_ptr<Attachment> readMesh(const rapidjson::Value& map, const std::string& name,
                                         const std::string& owner, bool linked, int slotIndex) {
        auto mesh = std::make_unique<MeshAttachment>(name);
        mesh->path = detail::readString(_context, map, "path", name, owner);
        mesh->color = detail::readColor(_context, map, "color", Color4F::WHITE, true, owner);
        mesh->width = detail::readFloat(_context, map, "width", 0.0f, owner) * _context.scale;
        mesh->height = detail::readFloat(_context, map, "height", 0.0f, owner) * _context.scale;
        if (linked) {
            const char* parent = detail::readString(_context, map, "parent", owner);
            if (!parent) {
                _context.warn("%s: 'parent' is missing; skipped", owner.c_str());
                return nullptr;
            }
            const std::string parentSkin = detail::readString(_context, map, "skin", kDefaultSkinName, owner);
            const bool inheritDeform = detail::readBool(_context, map, "deform", true, owner);
            // Queued only after the parent name is known, so no link refers to a mesh that is
            // about to be dropped. The raw pointer stays good because the return hands over
            // ownership without moving the mesh.
            _links.push_back({mesh.get(), parentSkin, slotIndex, parent, inheritDeform});
            return mesh;
        }
        // A failed read can leave the mesh half filled, so it is discarded and not repaired.
        if (!readMeshGeometry(map, *mesh, owner)) {
            _context.warn("%s: 'uvs', 'triangles' and 'vertices' do not fit together; skipped",
                          owner.c_str());
            return nullptr;
        }
        mesh->sequence = readSequence(map, owner);
        bindPictures(*mesh, [&](const std::string& path) { return findRegion(path, owner); });
        return mesh;
    }

    // The UV list sets the vertex count, and the other arrays must agree with it: 8 UV numbers
    // mean 4 vertices, so triangle indices may run from 0 to 3 and "vertices" must describe
    // exactly 4.
    bool readMeshGeometry(const rapidjson::Value& map, MeshAttachment& mesh, const std::string& owner) {
        if (!readNumbers(map, "uvs", mesh.regionUVs, 1.0f, owner) || mesh.regionUVs.size() % 2 != 0) {
            return false;
        }
        const std::size_t vertexCount = mesh.regionUVs.size() / 2;
        // With at most 65535 vertices the largest index is 65534, so the cast to 16 bits below
        // loses nothing.
        if (vertexCount < 3 || vertexCount > kMaxMeshVertices) {
            return false;
        }
        const rapidjson::Value* triangles = detail::findArray(_context, map, "triangles", owner);
        if (!triangles || triangles->Empty() || triangles->Size() % 3 != 0) {
            return false;
        }
        mesh.triangles.reserve(triangles->Size());
        for (const rapidjson::Value& index : triangles->GetArray()) {
            // `IsUint` refuses negative and fractional numbers before the value is fetched. The
            // bound keeps each index inside the UV and position arrays that drawing reads.
            if (!index.IsUint() || index.GetUint() >= vertexCount) {
                return false;
            }
            mesh.triangles.push_back(static_cast<std::uint16_t>(index.GetUint()));
        }
        mesh.hullLength = detail::readInt(_context, map, "hull", 0, owner);
        return readVertices(map, vertexCount, mesh, owner);
    }

    // Unweighted when the array holds exactly two numbers per vertex, else weighted records.
    bool readVertices(const rapidjson::Value& map, std::size_t vertexCount, VertexAttachment& attachment,
                      const std::string& owner) {
        std::vector<float> numbers;
        // Read unscaled, because a weighted array mixes positions with bone counts, bone indices
        // and weights, which must not be scaled.
        if (!readNumbers(map, "vertices", numbers, 1.0f, owner)) {
            return false;
        }
        const float scale = _context.scale;
        attachment.vertexCount = static_cast<int>(vertexCount);
        // Four vertices with 8 numbers are plain x, y pairs, and `bones` stays empty. The two
        // forms cannot be confused: a weighted vertex takes at least 5 numbers, so a valid
        // weighted array is longer than two per vertex.
        if (numbers.size() == vertexCount * 2) {
            for (float& number : numbers) {
                number *= scale;
            }
            attachment.vertices = std::move(numbers);
            return true;
        }
        std::size_t i = 0;
        for (std::size_t vertex = 0; vertex < vertexCount; ++vertex) {
            if (i >= numbers.size()) {
                return false;
            }
            // A weighted vertex is a bone count followed by bone index, x, y and weight for each
            // bone. The numbers 2, 0, 10, 5, 0.7, 3, -4, 6, 0.3 at scale 1 add 2, 0, 3 to `bones`
            // and 10, 5, 0.7, -4, 6, 0.3 to `vertices`.
            const float boneCount = numbers[i++];
            // The range is tested before the count is cast, and the last test makes sure the whole
            // record is present before the loop reads it. `i` is at most the size here, so the
            // subtraction cannot wrap.
            if (boneCount < 1.0f || boneCount > static_cast<float>(_data->bones.size()) ||
                boneCount != std::floor(boneCount) ||
                numbers.size() - i < static_cast<std::size_t>(boneCount) * 4) {
                return false;
            }
            attachment.bones.push_back(static_cast<int>(boneCount));
            for (int n = 0; n < static_cast<int>(boneCount); ++n, i += 4) {
                const float boneIndex = numbers[i];
                // The index must be a whole number that names a loaded bone, since it is stored
                // without any later check in this reader.
                if (boneIndex < 0.0f || boneIndex >= static_cast<float>(_data->bones.size()) ||
                    boneIndex != std::floor(boneIndex)) {
                    return false;
                }
                attachment.bones.push_back(static_cast<int>(boneIndex));
                attachment.vertices.push_back(numbers[i + 1] * scale);
                attachment.vertices.push_back(numbers[i + 2] * scale);
                // The weight is a share, not a distance, so it is stored unscaled.
                attachment.vertices.push_back(numbers[i + 3]);
            }
        }
        // Numbers left over mean the array does not match the vertex count. On any false return
        // the attachment may be partly filled, and the callers drop it.
        return i == numbers.size();
    }

    // Fails on a missing array and on the first entry that is not a usable number, in which case
    // `out` may hold the entries before it. Callers must therefore not use `out` after a false
    // return.
    bool readNumbers(const rapidjson::Value& map, const char* key, std::vector<float>& out, float scale,
                     const std::string& owner) {
        const rapidjson::Value* array = detail::findArray(_context, map, key, owner);
        if (!array) {
            return false;
        }
        out.reserve(array->Size());
        for (const rapidjson::Value& number : array->GetArray()) {
            // The range is tested on the double, before narrowing: 1e39 is refused because a float
            // ends near 3.4e38.
            if (!number.IsNumber() || !std::isfinite(number.GetDouble()) ||
                std::fabs(number.GetDouble()) > std::numeric_limits<float>::max()) {
                return false;
            }
            out.push_back(static_cast<float>(number.GetDouble()) * scale);
        }
        return true;
    }

    // Without a resolver the result is null and nothing is logged, so a skeleton can be loaded
    // with no atlas. With one, a missing picture is worth a warning, but the attachment is kept.
    const TextureRegion* findRegion(const std::string& path, const std::string& owner) {
        const TextureRegion* region = _regions ? _regions(path) : nullptr;
        if (!region && _regions) {
            _context.warn("%s: picture '%s' is not in the atlas; not drawn", owner.c_str(), path.c_str());
        }
        return region;
    }

    // Completes the queued meshes in the order they were read. A link whose parent cannot be used
    // is logged and stays in its skin without geometry.
    void resolveLinkedMeshes() {
        for (const PendingLink& link : _links) {
            const Skin* skin = _data->findSkin(link.parentSkin);
            const Attachment* parent = skin ? skin->getAttachment(link.slotIndex, link.parentKey) : nullptr;
            // The type is checked before the cast because the key may lead to an attachment of any
            // kind.
            const auto* parentMesh = parent && parent->getType() == AttachmentType::Mesh
                                         ? static_cast<const MeshAttachment*>(parent)
                                         : nullptr;
            // A linked parent's geometry is copied once the parent itself is resolved; its own
            // parent must not be linked.
            if (!parentMesh || parentMesh->regionUVs.empty()) {
                _context.warn("linked mesh '%s': parent mesh '%s' of skin '%s' not found; not drawn",
                              link.mesh->getName().c_str(), link.parentKey.c_str(), link.parentSkin.c_str());
                continue;
            }
            link.mesh->copyGeometryFrom(*parentMesh);
            if (link.inheritDeform) {
                // The parent belongs to a skin of the same data, so the pointer lasts as long as
                // that data keeps its skins.
                link.mesh->setDeformAttachment(parentMesh);
            }
            // The picture comes from the linked mesh's own path, so it can show another image on
            // its parent's geometry.
            link.mesh->setRegion(findRegion(link.mesh->path, "linked mesh '" + link.mesh->getName() + "'"));
        }
        _links.clear();
    }

    // Loads the default values of each event. `SkeletonEvent` points to these entries, and a
    // growing vector would move them, so the list must be finished before animations are read.
    void readEvents(const rapidjson::Value& root) {
        const rapidjson::Value* events = detail::findObject(_context, root, "events", "the file");
        if (!events) {
            return;
        }
        for (const auto& entry : events->GetObject()) {
            SkeletonEventData event;
            event.name = entry.name.GetString();
            const std::string owner = quoted("event", event.name);
            event.intValue = detail::readInt(_context, entry.value, "int", 0, owner);
            event.floatValue = detail::readFloat(_context, entry.value, "float", 0.0f, owner);
            event.stringValue = detail::readString(_context, entry.value, "string", "", owner);
            event.audioPath = detail::readString(_context, entry.value, "audio", "", owner);
            event.volume = detail::readFloat(_context, entry.value, "volume", 1.0f, owner);
            event.balance = detail::readFloat(_context, entry.value, "balance", 0.0f, owner);
            _data->events.push_back(std::move(event));
        }
    }

    void readAnimations(const rapidjson::Value& root) {
        const rapidjson::Value* animations = detail::findObject(_context, root, "animations", "the file");
        if (!animations) {
            return;
        }
        for (const auto& entry : animations->GetObject()) {
            const std::string name = entry.name.GetString();
            // The first animation of a name is kept, because `findAnimation` could never return a
            // second one.
            if (_data->findAnimation(name)) {
                _context.warn("animation '%s': the name is used twice; the second is skipped", name.c_str());
                continue;
            }
            if (!entry.value.IsObject()) {
                _context.warn("animation '%s': not an object; skipped", name.c_str());
                continue;
            }
            // Receives the data as loaded so far, which by now includes bones, slots, constraints,
            // skins and events.
            _data->animations.push_back(detail::readAnimation(_context, *_data, name, entry.value));
        }
    }

    // Shared by all passes and handed to the helpers: the source name for log lines, the scale,
    // and the layout that `readHeader` may switch.
    JsonContext _context;
    // A reference, not a copy, so the resolver given to the constructor must outlive the reader.
    const SkeletonJson::RegionResolver& _regions;
    std::shared_ptr<SkeletonData> _data;
    // Filled by `readMesh` and emptied by `resolveLinkedMeshes`; its mesh pointers are meant for
    // use only between the two.
    std::vector<PendingLink> _links;
};
} // namespace

std::shared_ptr<SkeletonData> SkeletonJson::read(const std::string& json, const std::string& sourceName,
                                                 float scale, const RegionResolver& regions) {
    SkeletonJsonReader reader(sourceName, scale, regions);
    return reader.read(json);
}

// Returns null when the file is not found or its content is rejected. Without an atlas the
// skeleton still loads, but JSON content gets no pictures.
std::shared_ptr<SkeletonData> SkeletonJson::readFile(const std::string& path, float scale,
                                                     const Atlas* atlas) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty()) {
        log("skeleton %s: file not found", path.c_str());
        return nullptr;
    }
    // Left empty when there is no atlas, which `findRegion` takes as a sign not to warn about
    // pictures.
    RegionResolver regions;
    if (atlas) {
        // Captures the bare atlas pointer, so the atlas must stay alive while the content is being
        // read.
        regions = [atlas](const std::string& regionPath) -> const TextureRegion* {
            const AtlasRegion* region = atlas->findRegion(regionPath);
            return region ? &region->region : nullptr;
        };
    }
    // Binary and JSON exports may carry either extension; the content decides.
    const std::string content = files->getStringFromFile(fullPath);
    // Both readers get `path` as the source name, not the resolved `fullPath`, so the data is
    // named as the caller asked for it.
    std::shared_ptr<SkeletonData> data = SkeletonBinary::looksBinary(content)
                                             ? SkeletonBinary::read(content, path, scale, regions)
                                             : read(content, path, scale, regions);
    // Holds each loaded page texture for as long as the data lives, since the attachments' regions
    // only point to them. Pages without a texture are passed over.
    if (data && atlas) {
        for (const AtlasPage& page : atlas->getPages()) {
            if (page.texture) {
                data->textures.push_back(page.texture);
            }
        }
    }
    return data;
}

} // namespace eng
