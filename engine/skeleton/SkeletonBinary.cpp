/*
 * Parses a binary skeleton export into a SkeletonData. looksBinary tells binary bytes from text,
 * and read passes them to a SkeletonBinaryReader, which settles the version and then walks the
 * data once. The order of that walk is fixed, because later blocks refer to earlier ones by index:
 * strings, bones, slots, constraints, skins, linked meshes, events, animations. Values come
 * through BinaryInput, whose failure flag stays set, so one bad value stops the later loops and
 * makes the whole result null.
 */
#include "engine/skeleton/SkeletonBinary.hpp"

#include "engine/base/Log.hpp"
#include "engine/skeleton/AttachmentPictures.hpp"
#include "engine/skeleton/AttachmentTimeline.hpp"
#include "engine/skeleton/BoneTimeline.hpp"
#include "engine/skeleton/BoundingBoxAttachment.hpp"
#include "engine/skeleton/ClippingAttachment.hpp"
#include "engine/skeleton/ColorTimeline.hpp"
#include "engine/skeleton/DeformTimeline.hpp"
#include "engine/skeleton/DrawOrderTimeline.hpp"
#include "engine/skeleton/IkConstraintTimeline.hpp"
#include "engine/skeleton/MeshAttachment.hpp"
#include "engine/skeleton/PathAttachment.hpp"
#include "engine/skeleton/PathConstraintTimeline.hpp"
#include "engine/skeleton/PhysicsConstraintTimeline.hpp"
#include "engine/skeleton/PointAttachment.hpp"
#include "engine/skeleton/RegionAttachment.hpp"
#include "engine/skeleton/SequenceTimeline.hpp"
#include "engine/skeleton/SkeletonMath.hpp"
#include "engine/skeleton/TransformConstraintTimeline.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace eng {

namespace {
// Triangle indices are kept as 16-bit values, so a mesh may have at most 65535 vertices. Boxes,
// paths and clips pass the same limit in readVertices.
constexpr std::size_t kMaxMeshVertices = std::numeric_limits<std::uint16_t>::max();
// Bounds the frame count and start number in readSequence, and caps the frame index unpacked from
// a sequence key.
constexpr int kMaxSequenceFrames = 10000;
// Size of the per-key arrays in readKeyframes. The widest record is a two-colour key: four
// channels of the light colour and three of the dark one. A timeline with more channels needs this
// raised first, or its values would run past those arrays.
constexpr std::size_t kMaxChannels = 7;
// Deform keys store whole vertex arrays; a hostile file could ask for gigabytes with few bytes.
constexpr std::size_t kMaxDeformValues = std::size_t{1} << 24;

// The layouts the reader tells apart. Only the first three characters of the version string choose
// one, so "4.2.22" and "4.2.9" both read as V42.
enum class Version { V38, V40, V41, V42 };

// Big-endian reads over the file's bytes. A read past the end, or a value no export holds (a
// float that is not finite, a count larger than the bytes left), marks the input failed and
// gives zeros from then on, so the reader can check once per step.
class BinaryInput {
public:
    // Keeps a pointer into the string and no copy, so the bytes must outlive the input. Viewing
    // them as unsigned makes 0xff read as 255 and not as -1, which the shifts in shortValue,
    // integer and varint rely on.
    explicit BinaryInput(const std::string& bytes)
        : _data(reinterpret_cast<const std::uint8_t*>(bytes.data())), _size(bytes.size()) {}

    bool failed() const { return _failed; }
    const std::string& problem() const { return _problem; }
    // After a failure the position stands still, because it is advanced only by successful reads.
    // That makes it usable as the place named in the log.
    std::size_t position() const { return _position; }
    // Clears the failure too, so that readHeader can try the second layout from the start. The old
    // problem text stays, but the next failure replaces it, because fail writes the text whenever
    // the flag is down.
    void seek(std::size_t position) {
        _position = position;
        _failed = false;
    }
    // Keeps the first problem only. The zeros that follow a failure tend to trip further checks,
    // and their messages would hide the cause.
    void fail(const std::string& problem) {
        if (!_failed) {
            _problem = problem;
        }
        _failed = true;
    }

    std::uint8_t byte() {
        // The numeric reads are built on this one, so the test here is what turns them all into
        // zeros after a failure.
        if (_failed || _position >= _size) {
            fail("the file ends early");
            return 0;
        }
        return _data[_position++];
    }
    std::int8_t signedByte() { return static_cast<std::int8_t>(byte()); }
    bool boolean() { return byte() != 0; }
    std::uint16_t shortValue() {
        // The high byte is read in its own statement: two byte() calls within one expression would
        // have no fixed order and could swap the halves. Bytes 0x01 0x02 give 258.
        const std::uint16_t high = byte();
        return static_cast<std::uint16_t>((high << 8) | byte());
    }
    std::int32_t integer() {
        // Unsigned while it is being built, so bits shifted out at the top do no harm; the cast at
        // the end brings the sign back, and four bytes of 0xff read as -1.
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = (value << 8) | byte();
        }
        return static_cast<std::int32_t>(value);
    }
    std::uint32_t varint() {
        std::uint32_t value = 0;
        // Seven bits per byte, lowest group first, and a set top bit says that another byte
        // follows: 0xac 0x02 gives 44 + (2 << 7) = 300. The loop ends after five bytes even if the
        // fifth asks for more, and only the low four bits of that one fit the result. At the end
        // of the data byte() gives 0, which has no continuation bit and so ends the loop.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t b = byte();
            value |= static_cast<std::uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) {
                break;
            }
        }
        return value;
    }
    std::int32_t zigzag() {
        // Signed values are folded so that small magnitudes stay short: even numbers stand for
        // zero and up, odd ones for negatives. 4 gives 2, and 3 gives 1 xor 0xffffffff, which is
        // -2.
        const std::uint32_t value = varint();
        return static_cast<std::int32_t>((value >> 1) ^ (~(value & 1) + 1));
    }
    float number() {
        const std::uint32_t bits = static_cast<std::uint32_t>(integer());
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        // Refusing NaN here lets the time order checks stay simple: a NaN would slip through each
        // "time < previousTime" test, since comparisons with it are false.
        if (!std::isfinite(value)) {
            fail("a number is not finite");
            return 0.0f;
        }
        return value;
    }
    // The minimum keeps the unsigned subtraction from wrapping to a huge number if the position
    // were past the end.
    std::size_t remaining() const { return _size - std::min(_position, _size); }
    // A count of records that each take at least one byte.
    std::size_t count() {
        const std::uint32_t value = varint();
        // Tested before a caller allocates. With 100 bytes left a count of 101 fails and gives 0,
        // so a vector sized by a count stays in proportion to the data.
        if (value > _size - std::min(_position, _size)) {
            fail("a count runs past the end of the file");
            return 0;
        }
        return value;
    }
    // Null for the file's "no string".
    std::optional<std::string> string() {
        // The stored length is one more than the text's, which leaves 0 free: 1 is an empty
        // string, and 6 is followed by five bytes of text.
        const std::uint32_t length = varint();
        if (length == 0) {
            return std::nullopt;
        }
        if (length - 1 > _size - std::min(_position, _size)) {
            fail("a string runs past the end of the file");
            return std::string();
        }
        std::string text(reinterpret_cast<const char*>(_data + _position), length - 1);
        _position += length - 1;
        return text;
    }
    Color4F color() {
        // Red sits in the highest byte and alpha in the lowest, so 0xff000080 is red with an alpha
        // of 128/255.
        const std::uint32_t rgba = static_cast<std::uint32_t>(integer());
        return {channel(rgba >> 24), channel(rgba >> 16), channel(rgba >> 8), channel(rgba)};
    }
    // Masks the low byte itself, so callers only shift the wanted byte down and leave the higher
    // bits in place.
    static float channel(std::uint32_t value) { return static_cast<float>(value & 0xff) / 255.0f; }

private:
    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _position = 0;
    bool _failed = false;
    std::string _problem;
};

// A linked mesh met while reading skins. It waits for resolveLinkedMeshes because its parent may
// sit in a skin that comes later in the data. The parent is found by slot and key, in a skin given
// by number in 4.2 and by name before.
struct PendingLink {
    MeshAttachment* mesh;
    // An index into _data->skins, or -1 to look the skin up by skinName.
    int skinIndex;
    std::string skinName;
    int slotIndex;
    std::string parentKey;
    bool inheritTimelines;
};

// Each block method starts at the byte where the one before it stopped, so fields the engine has
// no use for must still be read, or everything behind them would shift. Bad input is reported
// through _in.fail, and most methods then carry on with zeros. Where an index is about to be used
// as a subscript, the failure flag has to be tested first.
class SkeletonBinaryReader {
public:
    // The bytes and the resolver are held without a copy, so both must stay valid until read has
    // returned; the source name is copied.
    SkeletonBinaryReader(const std::string& bytes, const std::string& sourceName, float scale,
                         const SkeletonJson::RegionResolver& regions)
        : _in(bytes), _source(sourceName), _scale(scale), _regions(regions) {}

    // Looks at the failure flag once, at the end. After a failure count() gives 0, so the
    // remaining blocks fall through with nothing to do, and the half-built data goes away with the
    // null result. Only the header is tested at once, since no layout can be chosen without a
    // version; it logs its own message.
    std::shared_ptr<SkeletonData> read() {
        _data = std::make_shared<SkeletonData>();
        _data->name = _source;
        if (!readHeader()) {
            return nullptr;
        }
        readStrings();
        readBones();
        readSlots();
        readConstraints();
        readSkins();
        resolveLinkedMeshes();
        readEvents();
        readAnimations();
        if (_in.failed()) {
            log("skeleton %s: not a readable binary export (%s near byte %zu)", _source.c_str(),
                _in.problem().c_str(), _in.position());
            return nullptr;
        }
        return _data;
    }

private:
    bool at42() const { return _version == Version::V42; }
    // Names the versions one by one, so a newer enumerator has to be added here, and to at42 if it
    // shares that layout, before the reader takes the right branches.
    bool atLeast41() const { return _version == Version::V41 || _version == Version::V42; }
    bool is38() const { return _version == Version::V38; }

    bool readHeader() {
        // 4.x opens with an 8-byte hash, 3.8 with a hash string; the version string follows.
        _in.integer();
        _in.integer();
        std::string version = _in.string().value_or("");
        // The 4.x layout is tried first. If the reads fail, or the string found behind the eight
        // bytes does not begin with "4.", the input goes back to byte 0 and is read as two
        // strings.
        if (_in.failed() || version.rfind("4.", 0) != 0) {
            _in.seek(0);
            _in.string();
            version = _in.string().value_or("");
        }
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (version.rfind("4.2", 0) == 0) {
            _version = Version::V42;
        } else if (version.rfind("4.1", 0) == 0) {
            _version = Version::V41;
        } else if (version.rfind("4.0", 0) == 0) {
            _version = Version::V40;
        } else if (version.rfind("3.8", 0) == 0) {
            _version = Version::V38;
        } else {
            // The version is cut to 16 characters because, for data of another kind, this string
            // can be any run of bytes.
            log("skeleton %s: not a binary export of version 3.8 or 4.0 to 4.2 (version '%s')", _source.c_str(),
                version.substr(0, 16).c_str());
            return false;
        }
        _data->version = version;
        _data->x = _in.number() * _scale;
        _data->y = _in.number() * _scale;
        _data->width = _in.number() * _scale;
        _data->height = _in.number() * _scale;
        // 4.2 has one more number here. It is not used, but the flag behind it can be reached only
        // by reading it.
        if (at42()) {
            _in.number();
        }
        // Kept for the whole read: bones, slots, skins and attachments have extra fields exactly
        // when this is set, and each of those places must step over them or use them.
        _nonessential = _in.boolean();
        if (_nonessential) {
            _in.number();
            _in.string();
            _in.string();
        }
        return true;
    }

    void readStrings() {
        const std::size_t count = _in.count();
        // The table is complete before the first reference is resolved and does not grow
        // afterwards, so the pointers that stringRef returns stay valid while the reader lives.
        for (std::size_t i = 0; i < count && !_in.failed(); ++i) {
            _strings.push_back(_in.string().value_or(""));
        }
    }

    // Null for "none".
    const std::string* stringRef() {
        // References count from 1, with 0 for none. In a table of three strings, 3 is _strings[2]
        // and 4 fails.
        const std::uint32_t index = _in.varint();
        if (index == 0) {
            return nullptr;
        }
        if (index > _strings.size()) {
            _in.fail("a string reference names no string");
            return nullptr;
        }
        return &_strings[index - 1];
    }
    // A failed reference gives the fallback as well; its value no longer matters then, as the
    // result is dropped.
    std::string stringRefOr(const std::string& fallback) {
        const std::string* text = stringRef();
        return text ? *text : fallback;
    }
    // Skin and event names: a string in 4.2, a reference before.
    std::string name() { return at42() ? _in.string().value_or("") : stringRefOr(""); }

    // 0, and the input failed, when out of range: check before using it as a subscript.
    int index(std::size_t limit, const char* what) {
        const std::uint32_t value = _in.varint();
        // The comparison is made on the unsigned value, so a varint with its top bit set counts as
        // too large and cannot become a negative index. A limit of 0 refuses every value, which
        // covers references into an empty list.
        if (value >= limit) {
            _in.fail(std::string(what) + " index out of range");
            return 0;
        }
        return static_cast<int>(value);
    }
    int boneIndex() { return index(_data->bones.size(), "bone"); }
    int slotIndex() { return index(_data->slots.size(), "slot"); }

    void readBones() {
        const std::size_t count = _in.count();
        if (count == 0 && !_in.failed()) {
            _in.fail("no bones");
        }
        for (std::size_t i = 0; i < count && !_in.failed(); ++i) {
            BoneData bone;
            bone.name = _in.string().value_or("");
            bone.index = static_cast<int>(i);
            if (i > 0) {
                // With i as the limit a bone can name only an earlier bone as its parent, so
                // parents stand before their children in the list and no cycle can form: bone 3
                // may name 0, 1 or 2. The first bone has no parent field in the data.
                bone.parentIndex = index(i, "parent bone");
            }
            bone.rotation = _in.number();
            // Positions and the length take the scale. Angles, scale factors and shears have no
            // length unit and are stored as they come.
            bone.x = _in.number() * _scale;
            bone.y = _in.number() * _scale;
            bone.scaleX = _in.number();
            bone.scaleY = _in.number();
            bone.shearX = _in.number();
            bone.shearY = _in.number();
            bone.length = _in.number() * _scale;
            const std::uint32_t mode = _in.varint();
            if (mode > static_cast<std::uint32_t>(TransformMode::NoScaleOrReflection)) {
                _in.fail("unknown bone inheritance");
            }
            bone.transformMode = static_cast<TransformMode>(mode);
            bone.skinRequired = _in.boolean();
            // Skipped fields: one integer in all versions and, in 4.2, a string and a flag more.
            if (_nonessential) {
                _in.integer();
                if (at42()) {
                    _in.string();
                    _in.boolean();
                }
            }
            _data->bones.push_back(std::move(bone));
        }
    }

    void readSlots() {
        const std::size_t count = _in.count();
        for (std::size_t i = 0; i < count && !_in.failed(); ++i) {
            SlotData slot;
            slot.name = _in.string().value_or("");
            slot.index = static_cast<int>(i);
            slot.boneIndex = boneIndex();
            slot.color = _in.color();
            const std::int32_t dark = _in.integer();
            // All bits set stands for no dark colour. Otherwise the low three bytes are red, green
            // and blue, and the top byte is ignored: 0x00ff8000 gives 1, 128/255 and 0.
            if (dark != -1) {
                const auto rgb = static_cast<std::uint32_t>(dark);
                slot.hasDarkColor = true;
                slot.darkColor = Color4F(BinaryInput::channel(rgb >> 16), BinaryInput::channel(rgb >> 8),
                                         BinaryInput::channel(rgb), 1.0f);
            }
            slot.attachmentName = stringRefOr("");
            const std::uint32_t blend = _in.varint();
            if (blend > static_cast<std::uint32_t>(SlotBlendMode::Screen)) {
                _in.fail("unknown blend mode");
            }
            slot.blendMode = static_cast<SlotBlendMode>(blend);
            if (at42() && _nonessential) {
                _in.boolean();
            }
            _data->slots.push_back(std::move(slot));
        }
    }

    // The part that IK, transform, path and physics constraints have in common. The skin flag is
    // left to the callers, because 4.2 packs it into a flag byte for some kinds and not for
    // others.
    void readConstraintBase(ConstraintData& base) {
        base.name = _in.string().value_or("");
        base.order = static_cast<int>(_in.varint());
    }

    std::vector<int> boneList() {
        // Sized by count(), which has compared the number with the bytes left. After a bad index
        // the remaining elements become 0.
        std::vector<int> bones(_in.count());
        for (int& bone : bones) {
            bone = boneIndex();
        }
        if (bones.empty()) {
            _in.fail("a constraint without bones");
        }
        return bones;
    }

    // A bone that is both moved and followed would chase its own result. Only IK and transform
    // constraints use this: a path's target is a slot, and a physics constraint reads no target.
    void checkTarget(const std::vector<int>& bones, int target) {
        if (std::find(bones.begin(), bones.end(), target) != bones.end()) {
            _in.fail("a constraint targets its own bone");
        }
    }

    // The kinds follow one another, each with its own count, and physics constraints exist in 4.2
    // only. Skins and timelines refer to a constraint by its position in these lists, so the order
    // of the data has to be kept.
    void readConstraints() {
        const std::size_t ikCount = _in.count();
        for (std::size_t i = 0; i < ikCount && !_in.failed(); ++i) {
            _data->ikConstraints.push_back(readIk());
        }
        const std::size_t transformCount = _in.count();
        for (std::size_t i = 0; i < transformCount && !_in.failed(); ++i) {
            _data->transformConstraints.push_back(readTransform());
        }
        const std::size_t pathCount = _in.count();
        for (std::size_t i = 0; i < pathCount && !_in.failed(); ++i) {
            _data->pathConstraints.push_back(readPath());
        }
        if (at42()) {
            const std::size_t physicsCount = _in.count();
            for (std::size_t i = 0; i < physicsCount && !_in.failed(); ++i) {
                _data->physicsConstraints.push_back(readPhysics());
            }
        }
    }

    IkConstraintData readIk() {
        IkConstraintData ik;
        readConstraintBase(ik);
        if (!at42()) {
            ik.skinRequired = _in.boolean();
        }
        ik.bones = boneList();
        ik.targetIndex = boneIndex();
        if (at42()) {
            // 4.2 packs the switches into one byte. Two bits share the mix: 64 means that a value
            // follows, 32 alone means 1, and neither means 0. Flags of 0x23 therefore give a
            // constraint that needs its skin, bends in the positive direction and has a mix of 1,
            // with no number read.
            const std::uint8_t flags = _in.byte();
            ik.skinRequired = flags & 1;
            ik.bendDirection = flags & 2 ? 1 : -1;
            ik.compress = flags & 4;
            ik.stretch = flags & 8;
            ik.uniform = flags & 16;
            ik.mix = flags & 64 ? _in.number() : (flags & 32 ? 1.0f : 0.0f);
            ik.softness = flags & 128 ? _in.number() * _scale : 0.0f;
        } else {
            ik.mix = _in.number();
            ik.softness = _in.number() * _scale;
            // Only the sign of the byte counts, so the stored direction becomes exactly -1 or 1.
            ik.bendDirection = _in.signedByte() < 0 ? -1 : 1;
            ik.compress = _in.boolean();
            ik.stretch = _in.boolean();
            ik.uniform = _in.boolean();
        }
        // The size is tested first so that bones[1] exists when it is read. Bones 3 and 4 are
        // accepted only if bone 4 has bone 3 as its parent.
        const bool chain = ik.bones.size() == 2 &&
                           _data->bones[static_cast<std::size_t>(ik.bones[1])].parentIndex == ik.bones[0];
        if (ik.bones.size() > 2 || (ik.bones.size() == 2 && !chain)) {
            _in.fail("an IK constraint's bones are not one bone or a parent and its child");
        }
        checkTarget(ik.bones, ik.targetIndex);
        return ik;
    }

    TransformConstraintData readTransform() {
        TransformConstraintData transform;
        readConstraintBase(transform);
        if (!at42()) {
            transform.skinRequired = _in.boolean();
        }
        transform.bones = boneList();
        transform.targetIndex = boneIndex();
        checkTarget(transform.bones, transform.targetIndex);
        if (at42()) {
            // Each set bit above the switches means its value follows; absent values are 0.
            const std::uint8_t a = _in.byte();
            transform.skinRequired = a & 1;
            transform.local = a & 2;
            transform.relative = a & 4;
            transform.offsetRotation = a & 8 ? _in.number() : 0.0f;
            transform.offsetX = a & 16 ? _in.number() * _scale : 0.0f;
            transform.offsetY = a & 32 ? _in.number() * _scale : 0.0f;
            transform.offsetScaleX = a & 64 ? _in.number() : 0.0f;
            transform.offsetScaleY = a & 128 ? _in.number() : 0.0f;
            // The second flag byte stands behind the values announced by the first, not next to
            // it, so it cannot be read any earlier.
            const std::uint8_t b = _in.byte();
            transform.offsetShearY = b & 1 ? _in.number() : 0.0f;
            transform.mixRotate = b & 2 ? _in.number() : 0.0f;
            transform.mixX = b & 4 ? _in.number() : 0.0f;
            transform.mixY = b & 8 ? _in.number() : 0.0f;
            transform.mixScaleX = b & 16 ? _in.number() : 0.0f;
            transform.mixScaleY = b & 32 ? _in.number() : 0.0f;
            transform.mixShearY = b & 64 ? _in.number() : 0.0f;
            return transform;
        }
        transform.local = _in.boolean();
        transform.relative = _in.boolean();
        transform.offsetRotation = _in.number();
        transform.offsetX = _in.number() * _scale;
        transform.offsetY = _in.number() * _scale;
        transform.offsetScaleX = _in.number();
        transform.offsetScaleY = _in.number();
        transform.offsetShearY = _in.number();
        if (is38()) {
            // 3.8 has one mix for both axes of the translation and one for both of the scale. Each
            // is copied to x and y, so four numbers fill six mixes.
            transform.mixRotate = _in.number();
            transform.mixX = transform.mixY = _in.number();
            transform.mixScaleX = transform.mixScaleY = _in.number();
            transform.mixShearY = _in.number();
            return transform;
        }
        transform.mixRotate = _in.number();
        transform.mixX = _in.number();
        transform.mixY = _in.number();
        transform.mixScaleX = _in.number();
        transform.mixScaleY = _in.number();
        transform.mixShearY = _in.number();
        return transform;
    }

    // Range check shared by the three path modes. The caller passes the highest value its version
    // allows, which is how 3.8 can have a shorter list of spacing modes than 4.x.
    template <typename Mode>
    Mode mode(std::uint32_t value, Mode last) {
        if (value > static_cast<std::uint32_t>(last)) {
            _in.fail("unknown path constraint mode");
            return Mode{};
        }
        return static_cast<Mode>(value);
    }

    PathConstraintData readPath() {
        PathConstraintData path;
        readConstraintBase(path);
        path.skinRequired = _in.boolean();
        path.bones = boneList();
        path.targetSlotIndex = slotIndex();
        float offsetRotation = 0.0f;
        if (at42()) {
            // Bit 0 is the position mode, bits 1 and 2 the spacing mode, bits 3 and 4 the rotate
            // mode, so 0x0b gives 1 for each of the three. Bit 128 says that an offset rotation
            // follows.
            const std::uint8_t flags = _in.byte();
            path.positionMode = mode(flags & 1u, PathPositionMode::Percent);
            path.spacingMode = mode((flags >> 1) & 3u, PathSpacingMode::Proportional);
            path.rotateMode = mode((flags >> 3) & 3u, PathRotateMode::ChainScale);
            offsetRotation = flags & 128 ? _in.number() : 0.0f;
        } else {
            path.positionMode = mode(_in.varint(), PathPositionMode::Percent);
            path.spacingMode = mode(_in.varint(), is38() ? PathSpacingMode::Percent : PathSpacingMode::Proportional);
            path.rotateMode = mode(_in.varint(), PathRotateMode::ChainScale);
            offsetRotation = _in.number();
        }
        path.offsetRotation = offsetRotation;
        // The position is a length only in fixed mode and a fraction otherwise. At scale 0.5 a
        // fixed 200 becomes 100, while a fraction of 0.25 must stay 0.25 or the bones would sit
        // elsewhere on the path.
        path.position = _in.number() * (path.positionMode == PathPositionMode::Fixed ? _scale : 1.0f);
        // readPathTimelines makes the same distinction for its keys. The two have to agree, or an
        // animation would work in other units than the setup value.
        const bool spacingIsLength =
            path.spacingMode == PathSpacingMode::Length || path.spacingMode == PathSpacingMode::Fixed;
        path.spacing = _in.number() * (spacingIsLength ? _scale : 1.0f);
        path.mixRotate = _in.number();
        path.mixX = _in.number();
        // 3.8 stores a single translate mix, which serves both axes.
        path.mixY = is38() ? path.mixX : _in.number();
        return path;
    }

    PhysicsConstraintData readPhysics() {
        PhysicsConstraintData physics;
        readConstraintBase(physics);
        physics.boneIndex = boneIndex();
        // The first flag byte announces optional numbers, and the second, behind the gravity,
        // holds the global switches and the mix. Bit 128 of the first belongs to the mass, which
        // comes well after the others, so the statements have to keep the order of the data.
        const std::uint8_t a = _in.byte();
        physics.skinRequired = a & 1;
        physics.x = a & 2 ? _in.number() : 0.0f;
        physics.y = a & 4 ? _in.number() : 0.0f;
        physics.rotate = a & 8 ? _in.number() : 0.0f;
        physics.scaleX = a & 16 ? _in.number() : 0.0f;
        physics.shearX = a & 32 ? _in.number() : 0.0f;
        // Without its bit the limit is 5000 in the units of the export, and it still takes the
        // scale: 2500 at scale 0.5.
        physics.limit = (a & 64 ? _in.number() : 5000.0f) * _scale;
        const std::uint8_t fps = _in.byte();
        if (fps == 0) {
            _in.fail("a physics constraint steps at 0 fps");
        }
        // A byte of 60 gives a step of 1/60. The maximum keeps the division defined after a 0 has
        // been refused.
        physics.step = 1.0f / static_cast<float>(std::max<std::uint8_t>(fps, 1));
        physics.inertia = _in.number();
        physics.strength = _in.number();
        physics.damping = _in.number();
        physics.massInverse = a & 128 ? _in.number() : 1.0f;
        physics.wind = _in.number();
        physics.gravity = _in.number();
        const std::uint8_t b = _in.byte();
        physics.inertiaGlobal = b & 1;
        physics.strengthGlobal = b & 2;
        physics.dampingGlobal = b & 4;
        physics.massGlobal = b & 8;
        physics.windGlobal = b & 16;
        physics.gravityGlobal = b & 32;
        physics.mixGlobal = b & 64;
        // An absent mix means full strength here, unlike the mixes of a 4.2 transform constraint,
        // where absent means 0.
        physics.mix = b & 128 ? _in.number() : 1.0f;
        return physics;
    }

    void readSkins() {
        const std::size_t defaultEntries = _in.count();
        // The default skin comes first and is stored without a name. With no entries it is left
        // out of _data->skins, and the first named skin then has number 0 and not 1. Linked meshes
        // in 4.2 and attachment timelines use these numbers.
        if (defaultEntries > 0) {
            auto skin = std::make_unique<Skin>("default", _data->slots.size());
            readSkinEntries(*skin, defaultEntries);
            _data->skins.push_back(std::move(skin));
        }
        const std::size_t count = _in.count();
        for (std::size_t i = 0; i < count && !_in.failed(); ++i) {
            auto skin = std::make_unique<Skin>(name(), _data->slots.size());
            if (at42() && _nonessential) {
                _in.integer();
            }
            Skin::Scoped& scoped = skin->getScoped();
            // Each list is checked against the size of one read earlier, so skins can be read only
            // after bones and constraints.
            readIndexList(scoped.bones, _data->bones.size());
            readIndexList(scoped.ikConstraints, _data->ikConstraints.size());
            readIndexList(scoped.transformConstraints, _data->transformConstraints.size());
            readIndexList(scoped.pathConstraints, _data->pathConstraints.size());
            if (at42()) {
                readIndexList(scoped.physicsConstraints, _data->physicsConstraints.size());
            }
            readSkinEntries(*skin, _in.count());
            // Looked up before the push, so the skin does not find itself. A named skin called
            // "default" also counts as a repeat when the unnamed one was stored.
            if (_data->findSkin(skin->getName())) {
                _in.fail("a skin name is used twice");
            }
            _data->skins.push_back(std::move(skin));
        }
        // Taken from the finished list; null when no skin has that name.
        _data->defaultSkin = _data->findSkin("default");
    }

    void readIndexList(std::vector<int>& out, std::size_t limit) {
        const std::size_t count = _in.count();
        for (std::size_t i = 0; i < count && !_in.failed(); ++i) {
            out.push_back(index(limit, "skin list"));
        }
    }

    void readSkinEntries(Skin& skin, std::size_t slotEntries) {
        for (std::size_t i = 0; i < slotEntries && !_in.failed(); ++i) {
            // Attachments are grouped by slot: a slot index, a count, then that many pairs of key
            // and attachment.
            const int slot = slotIndex();
            const std::size_t attachments = _in.count();
            for (std::size_t a = 0; a < attachments && !_in.failed(); ++a) {
                const std::string key = stringRefOr("");
                std::unique_ptr<Attachment> attachment = readAttachment(slot, key);
                // A failed read can leave an attachment half filled, and that must not enter the
                // skin.
                if (_in.failed()) {
                    return;
                }
                if (attachment && !skin.getAttachment(slot, key)) {
                    skin.addAttachment(slot, key, std::move(attachment));
                }
            }
        }
    }

    const TextureRegion* findPicture(const std::string& path) {
        // With an empty resolver nothing is looked up and nothing is logged. With one, a missing
        // picture is logged and gives null, but it does not fail the load.
        const TextureRegion* region = _regions ? _regions(path) : nullptr;
        if (!region && _regions) {
            log("skeleton %s: picture '%s' is not in the atlas; not drawn", _source.c_str(), path.c_str());
        }
        return region;
    }

    std::unique_ptr<AttachmentSequence> readSequence() {
        auto sequence = std::make_unique<AttachmentSequence>();
        sequence->count = static_cast<int>(_in.varint());
        sequence->start = static_cast<int>(_in.varint());
        sequence->digits = static_cast<int>(_in.varint());
        sequence->setupIndex = static_cast<int>(_in.varint());
        // A varint above the range of int turns negative in the casts above, which is why the
        // lower bounds are tested as well. The setup index counts from 0, so a sequence of 4
        // frames accepts 0 to 3.
        if (sequence->count < 1 || sequence->count > kMaxSequenceFrames || sequence->start < 0 ||
            sequence->start > kMaxSequenceFrames || sequence->digits < 0 || sequence->digits > 9 ||
            sequence->setupIndex < 0 || sequence->setupIndex >= sequence->count) {
            _in.fail("a sequence out of range");
        }
        return sequence;
    }

    // Vertices of `vertexCount` points, weighted or not.
    void readVertices(VertexAttachment& attachment, std::size_t vertexCount, bool weighted) {
        // Tested before the cast to int and before the resize below.
        if (vertexCount > kMaxMeshVertices) {
            _in.fail("too many vertices");
            return;
        }
        attachment.vertexCount = static_cast<int>(vertexCount);
        if (!weighted) {
            // Unweighted vertices take two floats each, and the bones list is not touched.
            attachment.vertices.resize(vertexCount * 2);
            for (float& value : attachment.vertices) {
                value = _in.number() * _scale;
            }
            return;
        }
        // Weighted vertices fill two flat lists: `bones` gets the number of bones and then their
        // indexes, and `vertices` gets x, y and weight for each of them. A vertex held by bones 4
        // and 7 adds 2, 4, 7 to the first and six floats to the second. The weight takes no scale.
        for (std::size_t v = 0; v < vertexCount && !_in.failed(); ++v) {
            const std::size_t bones = _in.count();
            if (bones == 0) {
                _in.fail("a weighted vertex without bones");
            }
            attachment.bones.push_back(static_cast<int>(bones));
            for (std::size_t b = 0; b < bones && !_in.failed(); ++b) {
                attachment.bones.push_back(boneIndex());
                attachment.vertices.push_back(_in.number() * _scale);
                attachment.vertices.push_back(_in.number() * _scale);
                attachment.vertices.push_back(_in.number());
            }
        }
    }

    // 4.2 packs the vertex count with the vertices; earlier versions give a weighted flag.
    void readVertexBlock(VertexAttachment& attachment, bool weighted42) {
        // Read into a local first, because the order in which function arguments are evaluated is
        // not fixed and the flag stands behind the count.
        const std::size_t vertexCount = _in.count();
        readVertices(attachment, vertexCount, at42() ? weighted42 : _in.boolean());
    }
    // For meshes before 4.2, whose vertex count stands well ahead of the vertices. Callers must
    // pass a real bool or a std::size_t: a plain int such as `flags & 16` would fit both overloads
    // equally and not compile.
    void readVertexBlock(VertexAttachment& attachment, std::size_t vertexCount) {
        readVertices(attachment, vertexCount, _in.boolean());
    }

    std::unique_ptr<Attachment> readAttachment(int slot, const std::string& key) {
        std::uint8_t flags = 0;
        std::string attachmentName;
        int type = 0;
        if (at42()) {
            // The low three bits are the type, and 8 says that a name follows; without it the key
            // is the name. The higher bits differ from type to type and are passed on. 0x1a is a
            // mesh (2) with a name (8) and a path (16) of its own.
            flags = _in.byte();
            type = flags & 7;
            attachmentName = flags & 8 ? stringRefOr(key) : key;
        } else {
            // Before 4.2 the name stands ahead of the type byte, and a reference of none means the
            // key.
            attachmentName = stringRefOr(key);
            type = _in.byte();
        }
        switch (type) {
        case 0:
            return readRegion(attachmentName, flags);
        case 1: {
            auto box = std::make_unique<BoundingBoxAttachment>(attachmentName);
            readVertexBlock(*box, (flags & 16) != 0);
            skipNonessentialColor();
            return box;
        }
        case 2:
            return readMesh(attachmentName, flags);
        case 3:
            return readLinkedMesh(slot, attachmentName, flags);
        case 4:
            return readPathAttachment(attachmentName, flags);
        case 5: {
            auto point = std::make_unique<PointAttachment>(attachmentName);
            point->rotation = _in.number();
            point->x = _in.number() * _scale;
            point->y = _in.number() * _scale;
            skipNonessentialColor();
            return point;
        }
        case 6: {
            auto clip = std::make_unique<ClippingAttachment>(attachmentName);
            // The end slot may come later in the list than the slot that holds the clip, which
            // works because all slots have been read by now.
            clip->endSlotIndex = slotIndex();
            readVertexBlock(*clip, (flags & 16) != 0);
            skipNonessentialColor();
            return clip;
        }
        default:
            _in.fail("unknown attachment type");
            return nullptr;
        }
    }

    // Four bytes that are present only with the nonessential data. Boxes, points, clips and paths
    // end with them, so leaving them unread would shift the next attachment.
    void skipNonessentialColor() {
        if (_nonessential) {
            _in.integer();
        }
    }

    // 4.2 flags of a region or mesh: its own path, colour and sequence, each when its bit is set.
    template <typename WithPicture>
    void readPicture42(WithPicture& attachment, std::uint8_t flags) {
        // The attachment already has its name from the constructor, and that name is the path when
        // the bit is clear.
        attachment.path = flags & 16 ? stringRefOr(attachment.getName()) : attachment.getName();
        attachment.color = flags & 32 ? _in.color() : Color4F::WHITE;
        if (flags & 64) {
            attachment.sequence = readSequence();
        }
    }

    // The rotation stands ahead of these six numbers in both layouts, but it is optional in 4.2,
    // so readRegion reads it.
    void readPlacement(RegionAttachment& region) {
        region.x = _in.number() * _scale;
        region.y = _in.number() * _scale;
        region.scaleX = _in.number();
        region.scaleY = _in.number();
        region.width = _in.number() * _scale;
        region.height = _in.number() * _scale;
    }

    std::unique_ptr<Attachment> readRegion(const std::string& attachmentName, std::uint8_t flags) {
        auto region = std::make_unique<RegionAttachment>(attachmentName);
        if (at42()) {
            readPicture42(*region, flags);
            region->rotation = flags & 128 ? _in.number() : 0.0f;
            readPlacement(*region);
        } else {
            region->path = stringRefOr(attachmentName);
            region->rotation = _in.number();
            readPlacement(*region);
            region->color = _in.color();
            // The version is tested first, and the && then keeps the flag from being read in 3.8
            // and 4.0, which do not have it.
            if (atLeast41() && _in.boolean()) {
                region->sequence = readSequence();
            }
        }
        // Pictures are bound last, when path and sequence are known, and only after a clean read,
        // so that a path garbled by a failure is not searched for and logged as missing.
        if (!_in.failed()) {
            bindPictures(*region, [this](const std::string& path) { return findPicture(path); });
        }
        return region;
    }

    void readTriangles(MeshAttachment& mesh, std::size_t indexCount, bool shorts) {
        if (indexCount == 0 || indexCount % 3 != 0) {
            _in.fail("a mesh's triangles do not come in threes");
            return;
        }
        // In 4.2 the number of indices is computed and has not been through count(), so it is
        // compared with the bytes left before the resize. An index takes at least one byte.
        if (indexCount > _in.remaining()) {
            _in.fail("a mesh's triangles run past the end of the file");
            return;
        }
        mesh.triangles.resize(indexCount);
        for (std::uint16_t& index : mesh.triangles) {
            const std::uint32_t value = shorts ? _in.shortValue() : _in.varint();
            // Relies on vertexCount being set before the call, which readMesh does in both
            // layouts.
            if (value >= static_cast<std::uint32_t>(mesh.vertexCount)) {
                _in.fail("a mesh triangle names no vertex");
            }
            index = static_cast<std::uint16_t>(value);
        }
    }

    void readUVs(MeshAttachment& mesh, std::size_t vertexCount) {
        mesh.regionUVs.resize(vertexCount * 2);
        for (float& value : mesh.regionUVs) {
            value = _in.number();
        }
    }

    void skipMeshNonessentials(bool shorts) {
        if (!_nonessential) {
            return;
        }
        // The edge indexes have the same width as the triangle indexes, which is what `shorts`
        // carries over. Two numbers follow them.
        const std::size_t edges = _in.count();
        for (std::size_t i = 0; i < edges && !_in.failed(); ++i) {
            shorts ? static_cast<std::uint32_t>(_in.shortValue()) : _in.varint();
        }
        _in.number();
        _in.number();
    }

    std::unique_ptr<Attachment> readMesh(const std::string& attachmentName, std::uint8_t flags) {
        auto mesh = std::make_unique<MeshAttachment>(attachmentName);
        if (at42()) {
            readPicture42(*mesh, flags);
            // 4.2 stores the hull length ahead of the vertices, so it can be compared with their
            // number only after the block has been read.
            const std::uint32_t hull = _in.varint();
            readVertexBlock(*mesh, (flags & 128) != 0);
            if (hull > static_cast<std::uint32_t>(mesh->vertexCount)) {
                _in.fail("a mesh's hull is longer than its vertices");
            }
            mesh->hullLength = static_cast<int>(std::min<std::uint32_t>(hull, kMaxMeshVertices));
            const std::size_t vertexCount = static_cast<std::size_t>(mesh->vertexCount);
            readUVs(*mesh, vertexCount);
            // 4.2 stores no triangle count. With V vertices, H of them on the hull, there are 2V -
            // H - 2 triangles: 5 vertices with 4 on the hull give 10 - 4 - 2 = 4 triangles, or 12
            // indices. The signed type lets numbers that form no mesh fall below zero; they become
            // 0, which readTriangles refuses.
            const long triangles = static_cast<long>(vertexCount) * 2 - mesh->hullLength - 2;
            readTriangles(*mesh, triangles > 0 ? static_cast<std::size_t>(triangles) * 3 : 0, false);
            skipMeshNonessentials(false);
        } else {
            mesh->path = stringRefOr(attachmentName);
            mesh->color = _in.color();
            const std::size_t vertexCount = _in.count();
            // Set ahead of the vertices because readTriangles checks against it. The cap only
            // keeps the cast in range; readVertices gets the uncapped count and refuses one that
            // is too large.
            mesh->vertexCount = static_cast<int>(std::min(vertexCount, kMaxMeshVertices));
            readUVs(*mesh, vertexCount);
            readTriangles(*mesh, _in.count(), true);
            readVertexBlock(*mesh, vertexCount);
            const std::uint32_t hull = _in.varint();
            if (hull > static_cast<std::uint32_t>(mesh->vertexCount)) {
                _in.fail("a mesh's hull is longer than its vertices");
            }
            mesh->hullLength = static_cast<int>(std::min<std::uint32_t>(hull, kMaxMeshVertices));
            if (atLeast41() && _in.boolean()) {
                mesh->sequence = readSequence();
            }
            skipMeshNonessentials(true);
        }
        if (mesh->vertexCount < 3) {
            _in.fail("a mesh with fewer than 3 vertices");
        }
        if (!_in.failed()) {
            bindPictures(*mesh, [this](const std::string& path) { return findPicture(path); });
        }
        return mesh;
    }

    std::unique_ptr<Attachment> readLinkedMesh(int slot, const std::string& attachmentName, std::uint8_t flags) {
        auto mesh = std::make_unique<MeshAttachment>(attachmentName);
        // Starts as the layout before 4.2, a lookup by name with "default" as the skin. The 4.2
        // branch sets the number, and that takes precedence over the name.
        PendingLink link{mesh.get(), -1, "default", slot, "", true};
        if (at42()) {
            mesh->path = flags & 16 ? stringRefOr(attachmentName) : attachmentName;
            mesh->color = flags & 32 ? _in.color() : Color4F::WHITE;
            if (flags & 64) {
                // Frames of a linked mesh are not played; the parent's picture is kept.
                readSequence();
            }
            link.inheritTimelines = (flags & 128) != 0;
            link.skinIndex = static_cast<int>(_in.varint());
            link.parentKey = stringRefOr("");
        } else {
            mesh->path = stringRefOr(attachmentName);
            mesh->color = _in.color();
            link.skinName = stringRefOr("default");
            link.parentKey = stringRefOr("");
            link.inheritTimelines = _in.boolean();
            if (atLeast41() && _in.boolean()) {
                // Read only to step over it, as in the 4.2 branch.
                readSequence();
            }
        }
        if (_nonessential) {
            // Here the extra fields are two lengths, and they are kept, unlike the two numbers
            // that skipMeshNonessentials drops for an ordinary mesh.
            mesh->width = _in.number() * _scale;
            mesh->height = _in.number() * _scale;
        }
        // The mesh has no geometry yet. resolveLinkedMeshes supplies it and sets the picture, so
        // nothing is bound here.
        _links.push_back(link);
        return mesh;
    }

    std::unique_ptr<Attachment> readPathAttachment(const std::string& attachmentName, std::uint8_t flags) {
        auto path = std::make_unique<PathAttachment>(attachmentName);
        if (at42()) {
            path->closed = flags & 16;
            path->constantSpeed = flags & 32;
            readVertexBlock(*path, (flags & 64) != 0);
        } else {
            path->closed = _in.boolean();
            path->constantSpeed = _in.boolean();
            // Before 4.2 the flag passed here is ignored, and readVertexBlock reads the one in the
            // data.
            readVertexBlock(*path, false);
        }
        // The vertices form groups of three, and one length is stored for each group: 12 vertices
        // are followed by 4 lengths.
        if (path->vertexCount < 3 || path->vertexCount % 3 != 0) {
            _in.fail("a path's vertices do not come in threes");
        }
        path->lengths.resize(static_cast<std::size_t>(path->vertexCount / 3));
        for (float& length : path->lengths) {
            length = _in.number() * _scale;
        }
        skipNonessentialColor();
        return path;
    }

    void resolveLinkedMeshes() {
        for (const PendingLink& link : _links) {
            if (_in.failed()) {
                return;
            }
            // Skin numbers refer to the finished list, so this must run after readSkins. A number
            // past the end gives null and ends in the failure below.
            const Skin* skin = link.skinIndex >= 0
                                   ? (static_cast<std::size_t>(link.skinIndex) < _data->skins.size()
                                          ? _data->skins[static_cast<std::size_t>(link.skinIndex)].get()
                                          : nullptr)
                                   : _data->findSkin(link.skinName);
            const Attachment* parent = skin ? skin->getAttachment(link.slotIndex, link.parentKey) : nullptr;
            // The type is tested before the cast. Empty UVs mark a mesh without geometry, such as
            // a linked mesh whose own link has not been handled yet.
            if (!parent || parent->getType() != AttachmentType::Mesh ||
                static_cast<const MeshAttachment*>(parent)->regionUVs.empty()) {
                _in.fail("a linked mesh's parent mesh is missing");
                return;
            }
            const auto& parentMesh = static_cast<const MeshAttachment&>(*parent);
            link.mesh->copyGeometryFrom(parentMesh);
            // The geometry is copied in either case; the flag only decides whether the parent is
            // also set as the deform attachment.
            if (link.inheritTimelines) {
                link.mesh->setDeformAttachment(&parentMesh);
            }
            // Uses the mesh's own path and not the parent's, so one geometry can carry different
            // pictures. The region is null when the picture is not found.
            link.mesh->setRegion(findPicture(link.mesh->path));
        }
        _links.clear();
    }

    void readEvents() {
        const std::size_t count = _in.count();
        // The count has been checked against the bytes left, which bounds the reservation.
        _data->events.reserve(count);
        for (std::size_t i = 0; i < count && !_in.failed(); ++i) {
            SkeletonEventData event;
            event.name = name();
            event.intValue = _in.zigzag();
            event.floatValue = _in.number();
            event.stringValue = _in.string().value_or("");
            event.audioPath = _in.string().value_or("");
            // Volume and balance are stored only for events with audio. readEventKeys makes the
            // same test on the same field, so an event's keys are read by the same rule.
            if (!event.audioPath.empty()) {
                event.volume = _in.number();
                event.balance = _in.number();
            }
            _data->events.push_back(std::move(event));
        }
    }

    // --- animations ---

    // Curve of the segment from key `frame` to the next, as the file gives it after that next key.
    void readCurve(Keyframes& keys, std::size_t frame, const float* from, const float* to, float t0, float t1,
                   std::size_t channels) {
        // Type 0 sets nothing, so the segment keeps the curve its Keyframes began with. Type 1 is
        // stepped and has no further bytes. Type 2 has four numbers for each channel, so for two
        // channels it takes 33 bytes with the type.
        const std::uint8_t type = _in.byte();
        if (type == 1) {
            for (std::size_t c = 0; c < channels; ++c) {
                keys.setCurve(frame, c, KeyCurve::stepped());
            }
        } else if (type == 2) {
            for (std::size_t c = 0; c < channels; ++c) {
                // Separate declarations fix the order of the four reads; as arguments of one call
                // they could run in any order.
                const float cx1 = _in.number(), cy1 = _in.number(), cx2 = _in.number(), cy2 = _in.number();
                keys.setCurve(frame, c,
                              KeyCurve::bezier(normalised(cx1, t0, t1, 0.0f), normalised(cy1, from[c], to[c], 0.0f),
                                               normalised(cx2, t0, t1, 1.0f), normalised(cy2, from[c], to[c], 1.0f)));
            }
        } else if (type != 0) {
            _in.fail("unknown curve type");
        }
    }

    static float normalised(float value, float from, float to, float fallback) {
        // Turns a value into its fraction of the segment: time 1.5 between keys at 1 and 3 gives
        // 0.25. With equal ends there is no span to divide by, and the fallback applies, 0 for the
        // first control point and 1 for the second. The difference of two huge floats can be
        // infinite, which is caught in the same way.
        const float span = to - from;
        return span != 0.0f && std::isfinite(span) ? (value - from) / span : fallback;
    }

    // 3.8: after every key but the last, one normalised curve for all channels.
    void readCurve38(Keyframes& keys, std::size_t frame, std::size_t channels) {
        const std::uint8_t type = _in.byte();
        KeyCurve curve;
        if (type == 1) {
            curve = KeyCurve::stepped();
        } else if (type == 2) {
            const float x1 = _in.number(), y1 = _in.number(), x2 = _in.number(), y2 = _in.number();
            curve = KeyCurve::bezier(x1, y1, x2, y2);
        } else if (type != 0) {
            _in.fail("unknown curve type");
        }
        // The one curve is copied to each channel, so the x and y of a 3.8 translate key ease
        // alike.
        for (std::size_t c = 0; c < channels; ++c) {
            keys.setCurve(frame, c, curve);
        }
    }

    // Keys of `channels` values read by `value(channel)`, with curves in the version's layout.
    template <typename ReadValue>
    std::optional<Keyframes> readKeyframes(std::size_t channels, ReadValue value) {
        const std::size_t frameCount = _in.count();
        // 4.x stores a second count behind the number of keys. Curves are taken as they come, so
        // it is not needed, but it has to be stepped over.
        if (!is38()) {
            _in.varint();
        }
        if (frameCount == 0 || _in.failed()) {
            _in.fail("a timeline without keys");
            return std::nullopt;
        }
        Keyframes keys(channels, frameCount);
        float previous[kMaxChannels] = {};
        float previousTime = 0.0f;
        for (std::size_t frame = 0; frame < frameCount && !_in.failed(); ++frame) {
            const float time = _in.number();
            float values[kMaxChannels] = {};
            // `value` is called once per channel in rising order. The 3.8 callers count on that:
            // they read a whole record at channel 0 and hand out its parts afterwards.
            for (std::size_t c = 0; c < channels; ++c) {
                values[c] = value(c);
            }
            // Equal times are let through; normalised copes with the zero span they give.
            if (frame > 0 && time < previousTime) {
                _in.fail("keys out of time order");
            }
            keys.setKey(frame, time, values);
            // 3.8 puts a curve right behind the key it starts from, and the last key has none. 4.x
            // puts it behind the next key, so it belongs to frame - 1 and needs the time and
            // values kept from there.
            if (is38()) {
                if (frame + 1 < frameCount) {
                    readCurve38(keys, frame, channels);
                }
            } else if (frame > 0) {
                readCurve(keys, frame - 1, previous, values, previousTime, time, channels);
            }
            std::copy(values, values + channels, previous);
            previousTime = time;
        }
        // Callers get a complete set of keys or none.
        if (_in.failed()) {
            return std::nullopt;
        }
        return keys;
    }

    std::optional<Keyframes> readFloatKeys(std::size_t channels, float scale) {
        return readKeyframes(channels, [&](std::size_t) { return _in.number() * scale; });
    }

    void readAnimations() {
        const std::size_t count = _in.count();
        for (std::size_t i = 0; i < count && !_in.failed(); ++i) {
            const std::string animationName = _in.string().value_or("");
            // 4.x has one more varint here, which is read only to reach the first block.
            if (!is38()) {
                _in.varint();
            }
            // For the animation before this one the vector was moved from, and clearing it gives
            // it a known, empty state.
            _timelines.clear();
            // The blocks carry counts but no tag of their kind, so the order of these calls is the
            // layout itself.
            readSlotTimelines();
            readBoneTimelines();
            readIkTimelines();
            readTransformTimelines();
            readPathTimelines();
            if (at42()) {
                readPhysicsTimelines();
            }
            readAttachmentTimelines();
            readDrawOrderTimeline();
            std::vector<SkeletonEvent> events = readEventKeys();
            if (_in.failed()) {
                return;
            }
            // Clips are looked up by name, so a second one of the same name would be ambiguous.
            if (_data->findAnimation(animationName)) {
                _in.fail("an animation name is used twice");
                return;
            }
            _data->animations.push_back(std::make_unique<AnimationClip>(animationName, std::move(_timelines),
                                                                        EventTimeline(std::move(events))));
        }
    }

    void readSlotTimelines() {
        const std::size_t slots = _in.count();
        for (std::size_t s = 0; s < slots && !_in.failed(); ++s) {
            const int slot = slotIndex();
            const std::size_t timelines = _in.count();
            for (std::size_t t = 0; t < timelines && !_in.failed(); ++t) {
                const std::uint8_t type = _in.byte();
                // Type 0 has the same layout in all versions. The other numbers name colour
                // timelines and mean different things in 3.8 and 4.x.
                if (type == 0) {
                    readAttachmentKeys(slot);
                } else if (is38()) {
                    readColorKeys38(slot, type);
                } else {
                    readColorKeys(slot, type);
                }
            }
        }
    }

    void readAttachmentKeys(int slot) {
        const std::size_t frameCount = _in.count();
        std::vector<AttachmentTimeline::Key> keys;
        for (std::size_t i = 0; i < frameCount && !_in.failed(); ++i) {
            const float time = _in.number();
            // A reference of none becomes an empty name and is kept as a key like the others.
            keys.push_back({time, stringRefOr("")});
        }
        if (!keys.empty()) {
            _timelines.push_back(std::make_unique<AttachmentTimeline>(slot, std::move(keys)));
        }
    }

    void readColorKeys(int slot, std::uint8_t type) {
        // Indexed by the type byte. readSlotTimelines takes type 0 away, so the first entry is not
        // used; it keeps types 1 to 5 at their own positions.
        static constexpr ColorChannels kKinds[] = {ColorChannels::Rgba, ColorChannels::Rgba, ColorChannels::Rgb,
                                                   ColorChannels::Rgba2, ColorChannels::Rgb2, ColorChannels::Alpha};
        if (type > 5) {
            _in.fail("unknown slot timeline");
            return;
        }
        const ColorChannels kind = kKinds[type];
        const std::size_t channels = ColorTimeline::channelsOf(kind);
        // 4.x stores one byte per colour channel, and 255 gives 1.
        auto keys = readKeyframes(channels, [&](std::size_t) { return BinaryInput::channel(_in.byte()); });
        if (keys) {
            _timelines.push_back(std::make_unique<ColorTimeline>(kind, slot, std::move(*keys)));
        }
    }

    void readColorKeys38(int slot, std::uint8_t type) {
        if (type > 2) {
            _in.fail("unknown slot timeline");
            return;
        }
        const bool twoColor = type == 2;
        const ColorChannels kind = twoColor ? ColorChannels::Rgba2 : ColorChannels::Rgba;
        Color4F light;
        std::uint32_t dark = 0;
        auto keys = readKeyframes(ColorTimeline::channelsOf(kind), [&](std::size_t c) {
            // A 3.8 key packs its colours into whole integers, while readKeyframes asks channel by
            // channel. Both colours are read when channel 0 is asked for and stay in the captured
            // variables for the other channels of that key.
            if (c == 0) {
                light = _in.color();
                dark = twoColor ? static_cast<std::uint32_t>(_in.integer()) : 0;
            }
            const float values[7] = {light.r,
                                     light.g,
                                     light.b,
                                     light.a,
                                     BinaryInput::channel(dark >> 16),
                                     BinaryInput::channel(dark >> 8),
                                     BinaryInput::channel(dark)};
            return values[c];
        });
        if (keys) {
            _timelines.push_back(std::make_unique<ColorTimeline>(kind, slot, std::move(*keys)));
        }
    }

    void readBoneTimelines() {
        const std::size_t bones = _in.count();
        for (std::size_t b = 0; b < bones && !_in.failed(); ++b) {
            const int bone = boneIndex();
            const std::size_t timelines = _in.count();
            for (std::size_t t = 0; t < timelines && !_in.failed(); ++t) {
                readBoneTimeline(bone, _in.byte());
            }
        }
    }

    void readBoneTimeline(int bone, std::uint8_t type) {
        // The position in these tables is the type number in the data. 3.8 has only the paired
        // properties, and 4.x puts single axes between them, so type 2 is Scale in 3.8 and
        // TranslateX in 4.x.
        static constexpr BoneProperty k38[] = {BoneProperty::Rotate, BoneProperty::Translate, BoneProperty::Scale,
                                               BoneProperty::Shear};
        static constexpr BoneProperty k4[] = {
            BoneProperty::Rotate, BoneProperty::Translate, BoneProperty::TranslateX, BoneProperty::TranslateY,
            BoneProperty::Scale,  BoneProperty::ScaleX,    BoneProperty::ScaleY,     BoneProperty::Shear,
            BoneProperty::ShearX, BoneProperty::ShearY};
        if (at42() && type == 10) {
            // Inheritance keys: the mode is held per key; the runtime keeps the setup mode.
            const std::size_t frameCount = _in.count();
            for (std::size_t i = 0; i < frameCount && !_in.failed(); ++i) {
                _in.number();
                _in.byte();
            }
            return;
        }
        // Keeps the subscripts below within their tables, which have four and ten entries. Type 10
        // is refused here for versions before 4.2.
        if ((is38() && type > 3) || (!is38() && type > 9)) {
            _in.fail("unknown bone timeline");
            return;
        }
        const BoneProperty property = is38() ? k38[type] : k4[type];
        // Translations are lengths and take the scale; angles, scale factors and shears do not.
        const bool lengths = property == BoneProperty::Translate || property == BoneProperty::TranslateX ||
                             property == BoneProperty::TranslateY;
        auto keys = readFloatKeys(BoneTimeline::channelsOf(property), lengths ? _scale : 1.0f);
        if (keys && property == BoneProperty::Rotate && is38()) {
            unwrapRotations(*keys);
        }
        if (keys) {
            _timelines.push_back(std::make_unique<BoneTimeline>(property, bone, std::move(*keys)));
        }
    }

    // 3.8 turns the short way between rotate keys; the timeline interpolates the values as they are.
    static void unwrapRotations(Keyframes& keys) {
        float previous = 0.0f;
        for (std::size_t frame = 0; frame < keys.getFrameCount(); ++frame) {
            float angle = keys.getValue(frame, 0);
            if (frame > 0) {
                // The step from the key before is wrapped, and the corrected angle is the base for
                // the next key: 170, -170, -150 become 170, 190, 210. Interpolating the raw values
                // would turn back through 0.
                angle = previous + wrapDegrees(angle - previous);
            }
            keys.setKey(frame, keys.getTime(frame), &angle);
            previous = angle;
        }
    }

    void readIkTimelines() {
        const std::size_t count = _in.count();
        for (std::size_t i = 0; i < count && !_in.failed(); ++i) {
            // A bad index gives 0 with the input failed. readIkKeys then reads a count of 0 and
            // returns without adding a timeline.
            const int constraint = index(_data->ikConstraints.size(), "IK constraint");
            readIkKeys(constraint);
        }
    }

    void readIkKeys(int constraint) {
        const std::size_t frameCount = _in.count();
        if (!is38()) {
            _in.varint();
        }
        if (frameCount == 0) {
            _in.fail("a timeline without keys");
            return;
        }
        // Mix and softness are interpolated. Bend direction, compress and stretch go into a
        // parallel list with one entry per key. They sit inside each key, which is why
        // readKeyframes cannot do this job.
        Keyframes keys(2, frameCount);
        std::vector<IkConstraintTimeline::Switches> switches;
        float previous[2] = {};
        float previousTime = 0.0f;
        for (std::size_t frame = 0; frame < frameCount && !_in.failed(); ++frame) {
            float values[2] = {};
            float time = 0.0f;
            IkConstraintTimeline::Switches keySwitches{1, false, false};
            if (at42()) {
                const std::uint8_t flags = _in.byte();
                time = _in.number();
                // The mix is coded as in readIk but with other bits: 2 means that a value follows,
                // 1 alone means 1, and neither means 0.
                values[0] = flags & 2 ? _in.number() : (flags & 1 ? 1.0f : 0.0f);
                values[1] = flags & 4 ? _in.number() * _scale : 0.0f;
                keySwitches = {flags & 8 ? 1 : -1, (flags & 16) != 0, (flags & 32) != 0};
                keys.setKey(frame, time, values);
                // In 4.2 the flags of a key also describe the curve that leads up to it, so the
                // curve is set on the segment that starts at frame - 1. 64 is stepped, 128 is
                // followed by eight numbers, and with neither bit the segment's curve is left as
                // it was.
                if (frame > 0 && (flags & 64)) {
                    keys.setCurve(frame - 1, 0, KeyCurve::stepped());
                    keys.setCurve(frame - 1, 1, KeyCurve::stepped());
                } else if (frame > 0 && (flags & 128)) {
                    for (std::size_t c = 0; c < 2; ++c) {
                        const float cx1 = _in.number(), cy1 = _in.number(), cx2 = _in.number(), cy2 = _in.number();
                        keys.setCurve(frame - 1, c,
                                      KeyCurve::bezier(normalised(cx1, previousTime, time, 0.0f),
                                                       normalised(cy1, previous[c], values[c], 0.0f),
                                                       normalised(cx2, previousTime, time, 1.0f),
                                                       normalised(cy2, previous[c], values[c], 1.0f)));
                    }
                }
            } else {
                time = _in.number();
                values[0] = _in.number();
                values[1] = _in.number() * _scale;
                keys.setKey(frame, time, values);
                // In 4.0 and 4.1 the curve stands between the numbers and the switches, and in 3.8
                // it follows the switches. Moving either call would shift the reads behind it.
                if (!is38() && frame > 0) {
                    readCurve(keys, frame - 1, previous, values, previousTime, time, 2);
                }
                // A braced list is evaluated from left to right, so the three reads keep the order
                // of the data.
                keySwitches = {_in.signedByte() < 0 ? -1 : 1, _in.boolean(), _in.boolean()};
                if (is38() && frame + 1 < frameCount) {
                    readCurve38(keys, frame, 2);
                }
            }
            if (frame > 0 && time < previousTime) {
                _in.fail("keys out of time order");
            }
            switches.push_back(keySwitches);
            std::copy(values, values + 2, previous);
            previousTime = time;
        }
        if (!_in.failed()) {
            _timelines.push_back(std::make_unique<IkConstraintTimeline>(constraint, std::move(keys), std::move(switches)));
        }
    }

    void readTransformTimelines() {
        const std::size_t count = _in.count();
        for (std::size_t i = 0; i < count && !_in.failed(); ++i) {
            const int constraint = index(_data->transformConstraints.size(), "transform constraint");
            // 3.8 keys rotate, translate, scale and shear mixes; later versions the six mixes.
            std::optional<Keyframes> keys;
            if (is38()) {
                float mixes[4] = {};
                // Spreads the four 3.8 mixes over six channels: 1, 0.5, 0.25, 0 become 1, 0.5,
                // 0.5, 0.25, 0.25, 0. All four are read when channel 0 is asked for.
                static constexpr int kFrom38[6] = {0, 1, 1, 2, 2, 3};
                keys = readKeyframes(6, [&](std::size_t c) {
                    if (c == 0) {
                        for (float& mix : mixes) {
                            mix = _in.number();
                        }
                    }
                    return mixes[kFrom38[c]];
                });
            } else {
                keys = readFloatKeys(6, 1.0f);
            }
            if (keys) {
                _timelines.push_back(std::make_unique<TransformConstraintTimeline>(constraint, std::move(*keys)));
            }
        }
    }

    void readPathTimelines() {
        const std::size_t count = _in.count();
        for (std::size_t i = 0; i < count && !_in.failed(); ++i) {
            const int constraint = index(_data->pathConstraints.size(), "path constraint");
            // Must come before the subscript: a failed index comes back as 0, and the list can be
            // empty.
            if (_in.failed()) {
                return;
            }
            const PathConstraintData& data = _data->pathConstraints[static_cast<std::size_t>(constraint)];
            const std::size_t timelines = _in.count();
            for (std::size_t t = 0; t < timelines && !_in.failed(); ++t) {
                const std::uint8_t type = _in.byte();
                if (type > 2) {
                    _in.fail("unknown path constraint timeline");
                    return;
                }
                const auto property = static_cast<PathConstraintProperty>(type);
                // Keys take the scale in the same modes as the setup values in readPath.
                float scale = 1.0f;
                if (property == PathConstraintProperty::Position && data.positionMode == PathPositionMode::Fixed) {
                    scale = _scale;
                } else if (property == PathConstraintProperty::Spacing &&
                           (data.spacingMode == PathSpacingMode::Length || data.spacingMode == PathSpacingMode::Fixed)) {
                    scale = _scale;
                }
                std::optional<Keyframes> keys;
                if (property == PathConstraintProperty::Mix && is38()) {
                    // 3.8 keys hold two mixes; the second goes to both channel 1 and channel 2.
                    float mixes[2] = {};
                    keys = readKeyframes(3, [&](std::size_t c) {
                        if (c == 0) {
                            mixes[0] = _in.number();
                            mixes[1] = _in.number();
                        }
                        return mixes[c == 0 ? 0 : 1];
                    });
                } else {
                    keys = readFloatKeys(PathConstraintTimeline::channelsOf(property), scale);
                }
                if (keys) {
                    _timelines.push_back(std::make_unique<PathConstraintTimeline>(property, constraint, std::move(*keys)));
                }
            }
        }
    }

    void readPhysicsTimelines() {
        // Turns the type number of the data into a PhysicsConstraintProperty value. Type 3 has
        // none, so the numbers behind it move down by one: 4 becomes 3 and 8 becomes 7.
        static constexpr int kProperties[] = {0, 1, 2, -1, 3, 4, 5, 6, 7};
        const std::size_t count = _in.count();
        for (std::size_t i = 0; i < count && !_in.failed(); ++i) {
            // The data counts constraints from 1, and 0 names no single one. With two constraints
            // 0, 1 and 2 are valid and give -1, 0 and 1. A failed index gives -1 too, but count()
            // below then returns 0 and nothing is built.
            const int constraint = index(_data->physicsConstraints.size() + 1, "physics constraint") - 1;
            const std::size_t timelines = _in.count();
            for (std::size_t t = 0; t < timelines && !_in.failed(); ++t) {
                const std::uint8_t type = _in.byte();
                if (type > 8 || kProperties[type] < 0) {
                    _in.fail("unknown physics timeline");
                    return;
                }
                const auto property = static_cast<PhysicsConstraintProperty>(kProperties[type]);
                if (property == PhysicsConstraintProperty::Reset) {
                    // Reset keys consist of a time alone, with no second count and no curves, so
                    // readFloatKeys would misread them. The zero only fills the one channel.
                    const std::size_t frameCount = _in.count();
                    Keyframes keys(1, frameCount);
                    for (std::size_t f = 0; f < frameCount && !_in.failed(); ++f) {
                        const float zero = 0.0f;
                        keys.setKey(f, _in.number(), &zero);
                    }
                    if (frameCount > 0) {
                        _timelines.push_back(
                            std::make_unique<PhysicsConstraintTimeline>(property, constraint, std::move(keys)));
                    }
                    continue;
                }
                if (auto keys = readFloatKeys(1, 1.0f)) {
                    _timelines.push_back(
                        std::make_unique<PhysicsConstraintTimeline>(property, constraint, std::move(*keys)));
                }
            }
        }
    }

    void readAttachmentTimelines() {
        const std::size_t skins = _in.count();
        for (std::size_t s = 0; s < skins && !_in.failed(); ++s) {
            const int skinIndex = index(_data->skins.size(), "skin");
            if (_in.failed()) {
                return;
            }
            const Skin& skin = *_data->skins[static_cast<std::size_t>(skinIndex)];
            const std::size_t slots = _in.count();
            for (std::size_t sl = 0; sl < slots && !_in.failed(); ++sl) {
                const int slot = slotIndex();
                const std::size_t entries = _in.count();
                for (std::size_t e = 0; e < entries && !_in.failed(); ++e) {
                    const std::string key = stringRefOr("");
                    // Before 4.1 the data has no type byte here, and the entries are deform
                    // timelines.
                    const std::uint8_t type = atLeast41() ? _in.byte() : 0;
                    // The timeline names the key under which the skin stores the attachment, not
                    // the attachment's own name; the two can differ.
                    const Attachment* attachment = skin.getAttachment(slot, key);
                    if (!attachment) {
                        _in.fail("an attachment timeline names no attachment");
                        return;
                    }
                    if (type == 0) {
                        readDeformKeys(slot, *attachment);
                    } else if (type == 1) {
                        readSequenceKeys(slot, *attachment);
                    } else {
                        _in.fail("unknown attachment timeline");
                    }
                }
            }
        }
    }

    void readDeformKeys(int slot, const Attachment& attachment) {
        const VertexAttachment* vertices = asVertexAttachment(&attachment);
        if (!vertices) {
            _in.fail("a deform timeline on an attachment without vertices");
            return;
        }
        // Linked meshes have received their parent's geometry by now, because readAnimations runs
        // after resolveLinkedMeshes.
        const std::size_t length = static_cast<std::size_t>(vertices->getDeformLength());
        const std::size_t frameCount = _in.count();
        // Summed over all deform timelines and compared before the keys are allocated. 1000 values
        // in 16778 keys make 16778000, just above the limit of 16777216.
        _deformValues += length * frameCount;
        if (_deformValues > kMaxDeformValues) {
            _in.fail("deform keys hold more values than any export");
            return;
        }
        if (!is38()) {
            _in.varint();
        }
        if (frameCount == 0) {
            _in.fail("a timeline without keys");
            return;
        }
        Keyframes keys(1, frameCount);
        std::vector<std::vector<float>> offsets;
        float time = _in.number();
        for (std::size_t frame = 0; frame < frameCount && !_in.failed(); ++frame) {
            std::vector<float> keyOffsets(length, 0.0f);
            const std::uint32_t end = _in.varint();
            // `end` is a number of values here, not a position. At 0 the key has no offsets of its
            // own and no start follows, so the vector stays all zeros.
            if (end != 0) {
                const std::uint32_t start = _in.varint();
                // With a length of 8, a start of 6 and 2 values fill offsets 6 and 7, while 3
                // values are refused. Comparing with length - start avoids the wrap that start +
                // end could have with 32-bit numbers.
                if (start > length || end > length - start) {
                    _in.fail("deform values run past the attachment's vertices");
                    return;
                }
                for (std::uint32_t v = start; v < start + end; ++v) {
                    keyOffsets[v] = _in.number() * _scale;
                }
            }
            // The Keyframes carry only times and curves here, so their value is a constant 0. The
            // shapes are in `offsets`, one full-length vector per key.
            const float zero = 0.0f;
            keys.setKey(frame, time, &zero);
            offsets.push_back(std::move(keyOffsets));
            if (frame + 1 == frameCount) {
                break;
            }
            const float next = _in.number();
            if (next < time) {
                _in.fail("keys out of time order");
            }
            const float from = 0.0f, to = 1.0f;
            if (is38()) {
                readCurve38(keys, frame, 1);
            } else {
                readCurve(keys, frame, &from, &to, time, next, 1);
            }
            time = next;
        }
        if (!_in.failed()) {
            _timelines.push_back(std::make_unique<DeformTimeline>(slot, *vertices, std::move(keys), std::move(offsets)));
        }
    }

    void readSequenceKeys(int slot, const Attachment& attachment) {
        // Only regions and meshes can have a sequence. For another kind the pointer stays null,
        // and the timeline is refused below.
        const AttachmentSequence* sequence = nullptr;
        if (attachment.getType() == AttachmentType::Region) {
            sequence = static_cast<const RegionAttachment&>(attachment).sequence.get();
        } else if (attachment.getType() == AttachmentType::Mesh) {
            sequence = static_cast<const MeshAttachment&>(attachment).sequence.get();
        }
        const std::size_t frameCount = _in.count();
        std::vector<SequenceTimeline::Key> keys;
        for (std::size_t i = 0; i < frameCount && !_in.failed(); ++i) {
            SequenceTimeline::Key key;
            key.time = _in.number();
            // Mode and frame share one integer, with the mode in the low four bits: 0x21 is mode 1
            // at frame 2.
            const auto modeAndIndex = static_cast<std::uint32_t>(_in.integer());
            const std::uint32_t mode = modeAndIndex & 0xf;
            if (mode > static_cast<std::uint32_t>(AttachmentSequence::Mode::PingpongReverse)) {
                _in.fail("unknown sequence mode");
            }
            key.mode = static_cast<AttachmentSequence::Mode>(std::min<std::uint32_t>(mode, 6));
            // Capped while still unsigned, so the cast cannot change its value; the sequence's own
            // frame count is applied further down.
            key.index = static_cast<int>(std::min<std::uint32_t>(modeAndIndex >> 4, kMaxSequenceFrames));
            key.delay = _in.number();
            keys.push_back(key);
        }
        if (!sequence) {
            _in.fail("a sequence timeline on an attachment without a sequence");
            return;
        }
        for (SequenceTimeline::Key& key : keys) {
            // An index past the end is pulled back to the last frame and not refused: 9 in a
            // sequence of 4 becomes 3.
            key.index = std::min(key.index, sequence->count - 1);
        }
        if (!keys.empty()) {
            _timelines.push_back(std::make_unique<SequenceTimeline>(slot, attachment, sequence->count, std::move(keys)));
        }
    }

    void readDrawOrderTimeline() {
        const std::size_t count = _in.count();
        std::vector<DrawOrderTimeline::Key> keys;
        const int slotCount = static_cast<int>(_data->slots.size());
        for (std::size_t i = 0; i < count && !_in.failed(); ++i) {
            DrawOrderTimeline::Key key;
            key.time = _in.number();
            const std::size_t moves = _in.count();
            std::vector<std::pair<int, int>> pairs;
            for (std::size_t m = 0; m < moves && !_in.failed(); ++m) {
                // Read in its own statement so that the slot surely comes before its offset. The
                // offset's cast lets a varint with its top bit set stand for a negative shift.
                const int slot = slotIndex();
                pairs.emplace_back(slot, static_cast<int>(_in.varint()));
            }
            // A key without moves keeps an empty order and is valid. With moves, an empty order is
            // the sign that they did not fit together.
            if (moves > 0) {
                key.order = DrawOrderTimeline::orderFromMoves(std::move(pairs), slotCount);
                if (key.order.empty()) {
                    _in.fail("draw order offsets do not form an order");
                }
            }
            if (!keys.empty() && key.time < keys.back().time) {
                _in.fail("keys out of time order");
            }
            keys.push_back(std::move(key));
        }
        if (!keys.empty() && !_in.failed()) {
            _timelines.push_back(std::make_unique<DrawOrderTimeline>(std::move(keys)));
        }
    }

    std::vector<SkeletonEvent> readEventKeys() {
        const std::size_t count = _in.count();
        std::vector<SkeletonEvent> events;
        for (std::size_t i = 0; i < count && !_in.failed(); ++i) {
            SkeletonEvent event;
            event.time = _in.number();
            const int eventIndex = index(_data->events.size(), "event");
            // An index that failed is 0, and the event list can be empty, so this has to stand
            // before the subscript.
            if (_in.failed()) {
                break;
            }
            const SkeletonEventData& data = _data->events[static_cast<std::size_t>(eventIndex)];
            // Points into _data->events, so that vector must not grow or be reordered once
            // animations have been read.
            event.data = &data;
            event.intValue = _in.zigzag();
            event.floatValue = _in.number();
            const bool hasString = is38() ? _in.boolean() : true;
            const std::optional<std::string> text = hasString ? _in.string() : std::nullopt;
            // Without a string in the key the event's own is used. An empty string in the key does
            // count and replaces it.
            event.stringValue = text.value_or(data.stringValue);
            event.volume = data.volume;
            event.balance = data.balance;
            // Follows the rule of readEvents: the numbers are present only for an event with
            // audio. Otherwise the values copied above stay.
            if (!data.audioPath.empty()) {
                event.volume = _in.number();
                event.balance = _in.number();
            }
            if (!events.empty() && event.time < events.back().time) {
                _in.fail("keys out of time order");
            }
            events.push_back(std::move(event));
        }
        return events;
    }

    BinaryInput _in;
    std::string _source;
    float _scale;
    const SkeletonJson::RegionResolver& _regions;
    std::shared_ptr<SkeletonData> _data;
    // Set by readHeader, and not consulted before that.
    Version _version = Version::V42;
    bool _nonessential = false;
    std::vector<std::string> _strings;
    // Filled by readLinkedMesh while skins are read, and emptied by resolveLinkedMeshes.
    std::vector<PendingLink> _links;
    // The timelines of the animation being read. The timeline methods append here, and
    // readAnimations moves them into the clip.
    std::vector<std::unique_ptr<SkeletonTimeline>> _timelines;
    // Runs over all animations of the export and is not reset between them.
    std::size_t _deformValues = 0;
};
} // namespace

bool SkeletonBinary::looksBinary(const std::string& bytes) {
    // Both layouts hold a control byte early: a string length (the 3.8 hash's, or the version's
    // right after the 4.x hash). Text, JSON or not, goes to the JSON reader and its messages.
    const std::size_t prefix = std::min<std::size_t>(bytes.size(), 16);
    // With version "4.1.24" the length byte is 7 and stands at offset 8, right behind the eight
    // bytes of the hash. Tab, line feed and carriage return are let through because text may begin
    // with them. Empty input gives false.
    return std::any_of(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(prefix), [](char c) {
        // As a signed char a byte from 0x80 up would be negative and pass the test below, so
        // accented text would look binary.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
    });
}

std::shared_ptr<SkeletonData> SkeletonBinary::read(const std::string& bytes, const std::string& sourceName,
                                                   float scale, const SkeletonJson::RegionResolver& regions) {
    // Made anew for each call, since a reader is good for one pass: its position, string table and
    // links all belong to these bytes.
    SkeletonBinaryReader reader(bytes, sourceName, scale, regions);
    return reader.read();
}

} // namespace eng
