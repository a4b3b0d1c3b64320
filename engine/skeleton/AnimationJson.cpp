/*
 * Turns the JSON object of one animation into an AnimationClip. readAnimation runs an
 * AnimationReader over the object's sections; each section looks its slot, bone, skin, constraint
 * or event names up in the SkeletonData, so that data must be filled in first. A keyed timeline is
 * read by readKeyRecords, which returns the kept keys in time order, and buildKeyframes then sets
 * the values and the curves between them. Finished timelines collect in the reader and move into
 * the clip at the end. Data that does not fit is logged with the name of its owner and left out,
 * and reading goes on with the rest.
 */
#include "engine/skeleton/AnimationJson.hpp"

#include "engine/skeleton/AttachmentTimeline.hpp"
#include "engine/skeleton/BoneTimeline.hpp"
#include "engine/skeleton/ColorTimeline.hpp"
#include "engine/skeleton/DeformTimeline.hpp"
#include "engine/skeleton/DrawOrderTimeline.hpp"
#include "engine/skeleton/IkConstraintTimeline.hpp"
#include "engine/skeleton/PathConstraintTimeline.hpp"
#include "engine/skeleton/MeshAttachment.hpp"
#include "engine/skeleton/PhysicsConstraintTimeline.hpp"
#include "engine/skeleton/RegionAttachment.hpp"
#include "engine/skeleton/SequenceTimeline.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonMath.hpp"
#include "engine/skeleton/TransformConstraintTimeline.hpp"
#include "engine/skeleton/VertexAttachment.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace eng::detail {

namespace {
// Sizes KeyRecord::values, so no timeline may fill more channels than this. The widest is a
// two-colour key: four light channels plus three dark ones make 7; a transform constraint needs 6.
constexpr std::size_t kMaxChannels = 7;
// A cubic curve has two inner control points with two coordinates each. The 3.x array form holds
// these four numbers once per key, the 4.x form once per channel.
constexpr std::size_t kHandlesPerChannel = 4;
// Limit on keys times values per key in one deform timeline: 16,777,216 floats, or 64 MiB at four
// bytes each. An attachment with 1000 deform values may therefore have up to 16,777 keys.
constexpr std::size_t kMaxDeformValues = std::size_t{1} << 24;

// A channel of a constraint timeline: the key's field, its value when absent (or, with
// `sameAs` >= 0, that earlier channel's value) and whether lengths scale it.
struct ChannelField {
    const char* key;
    float fallback;
    // Must be lower than the entry's own index, because readChannels fills a key's channels from
    // left to right and copies a value it has already stored.
    int sameAs;
    bool scaled;
};

// The place in the table is the channel number. A 4.x key that gives only one axis applies it to
// both: {"mixX": 0.5} yields 0.5 for mixX and, through sameAs 1, for mixY as well; mixScaleY
// follows mixScaleX at index 3 in the same way.
constexpr ChannelField kTransformMixes4[] = {{"mixRotate", 1.0f, -1, false}, {"mixX", 1.0f, -1, false},
                                             {"mixY", 1.0f, 1, false},       {"mixScaleX", 1.0f, -1, false},
                                             {"mixScaleY", 1.0f, 3, false},  {"mixShearY", 1.0f, -1, false}};
// 3.x keys have one mix for both axes, so the field is listed twice. This gives the same six
// channels as the 4.x table, and the same timeline class serves both layouts.
constexpr ChannelField kTransformMixes3[] = {
    {"rotateMix", 1.0f, -1, false}, {"translateMix", 1.0f, -1, false}, {"translateMix", 1.0f, -1, false},
    {"scaleMix", 1.0f, -1, false},  {"scaleMix", 1.0f, -1, false},     {"shearMix", 1.0f, -1, false}};
// As with the transform mixes, a 4.x key without mixY takes the value of mixX, which is channel 1.
constexpr ChannelField kPathMixes4[] = {
    {"mixRotate", 1.0f, -1, false}, {"mixX", 1.0f, -1, false}, {"mixY", 1.0f, 1, false}};
constexpr ChannelField kPathMixes3[] = {
    {"rotateMix", 1.0f, -1, false}, {"translateMix", 1.0f, -1, false}, {"translateMix", 1.0f, -1, false}};

struct PhysicsTimelineKind {
    const char* name;
    PhysicsConstraintProperty property;
};

// Names are matched exactly, including case, and a name that is not listed makes
// readPhysicsTimelines skip the timeline with a warning.
constexpr PhysicsTimelineKind kPhysicsTimelineKinds[] = {
    {"inertia", PhysicsConstraintProperty::Inertia}, {"strength", PhysicsConstraintProperty::Strength},
    {"damping", PhysicsConstraintProperty::Damping}, {"mass", PhysicsConstraintProperty::Mass},
    {"wind", PhysicsConstraintProperty::Wind},       {"gravity", PhysicsConstraintProperty::Gravity},
    {"mix", PhysicsConstraintProperty::Mix},         {"reset", PhysicsConstraintProperty::Reset},
};

struct BoneTimelineKind {
    const char* name;
    BoneProperty property;
    // Value of an absent key field.
    float defaultValue;
    bool scaled;
};

// An absent scale field means 1, which leaves the size alone; for the other properties it means 0.
// Only translations are lengths, so only they are multiplied by the import scale; angles, factors
// and shears are taken as they are.
constexpr BoneTimelineKind kBoneTimelineKinds[] = {
    {"rotate", BoneProperty::Rotate, 0.0f, false},
    {"translate", BoneProperty::Translate, 0.0f, true},
    {"translatex", BoneProperty::TranslateX, 0.0f, true},
    {"translatey", BoneProperty::TranslateY, 0.0f, true},
    {"scale", BoneProperty::Scale, 1.0f, false},
    {"scalex", BoneProperty::ScaleX, 1.0f, false},
    {"scaley", BoneProperty::ScaleY, 1.0f, false},
    {"shear", BoneProperty::Shear, 0.0f, false},
    {"shearx", BoneProperty::ShearX, 0.0f, false},
    {"sheary", BoneProperty::ShearY, 0.0f, false},
};

struct ColorTimelineKind {
    const char* name;
    ColorChannels channels;
    // Key field holding the colour; null for the alpha "value".
    const char* colorKey;
    // Channels the file's curves describe.
    std::size_t curveChannels;
};

// Several names lead to the same channels, such as "color" and "rgba", and the lookup does not
// depend on the file's layout. curveChannels decides how many handles a 4.x curve must hold:
// "rgba2" needs 7 times 4, or 28 numbers.
constexpr ColorTimelineKind kColorTimelineKinds[] = {
    {"color", ColorChannels::Rgba, "color", 4},   {"twoColor", ColorChannels::Rgba2, "light", 7},
    {"rgba", ColorChannels::Rgba, "color", 4},    {"rgb", ColorChannels::Rgb, "color", 3},
    {"alpha", ColorChannels::Alpha, nullptr, 1},  {"rgba2", ColorChannels::Rgba2, "light", 7},
    {"rgb2", ColorChannels::Rgb2, "light", 6},
};

// One kept key while its timeline is being read: the time, up to kMaxChannels numbers, and a way
// back to the JSON for whatever is not a number.
struct KeyRecord {
    float time = 0.0f;
    // Borrowed from the parsed document, which must stay unchanged until the timeline is built;
    // readCurves and several readers go back to it after sorting.
    const rapidjson::Value* json = nullptr;
    float values[kMaxChannels] = {};
    // Place among the kept keys in file order, before sorting.
    std::size_t filePosition = 0;
};

// How a timeline's curves are read: channels the file describes per key and whether 4.x handles
// are over the unit value range (deform) rather than the keys' own values.
struct CurveShape {
    std::size_t fileChannels;
    bool unitValues;
};

// Compares strictly, so keys that share a time count as being in order and raise no warning.
bool byTime(const KeyRecord& a, const KeyRecord& b) {
    return a.time < b.time;
}

// A key without a time stands at 0 seconds.
float keyTime(const JsonContext& context, const rapidjson::Value& key, const std::string& owner) {
    return readFloat(context, key, "time", 0.0f, owner);
}

// Keys of one timeline, in ascending time (stably sorted, with a warning, when the file has them
// out of order). `readValues` fills a key's channels and returns false to leave the key out.
template <typename ReadValues>
std::vector<KeyRecord> readKeyRecords(const JsonContext& context, const rapidjson::Value& keys,
                                      const std::string& owner, ReadValues readValues) {
    // readValues runs once per object key, in file order and before any sorting. Callers that
    // collect extra data inside it must therefore line that data up again through filePosition
    // afterwards.
    std::vector<KeyRecord> records;
    if (!keys.IsArray()) {
        context.warn("%s: the keys are not an array; timeline skipped", owner.c_str());
        return records;
    }
    records.reserve(keys.Size());
    for (const rapidjson::Value& key : keys.GetArray()) {
        if (!key.IsObject()) {
            context.warn("%s: a key is not an object; skipped", owner.c_str());
            continue;
        }
        KeyRecord record;
        record.time = keyTime(context, key, owner);
        record.json = &key;
        if (readValues(key, record.values)) {
            // Counts kept keys only. If the second of three keys is rejected, the third gets
            // position 1, which is also its index in an array that readValues extended for kept
            // keys.
            record.filePosition = records.size();
            records.push_back(record);
        }
    }
    if (!std::is_sorted(records.begin(), records.end(), byTime)) {
        context.warn("%s: keys are not in time order; sorted", owner.c_str());
        // The sort has to be stable so that keys with the same time stay in file order. Everything
        // later relies on the ascending order: rotation unwrapping and curves both work on
        // neighbouring records.
        std::stable_sort(records.begin(), records.end(), byTime);
    }
    return records;
}

// A 3.x curve: "stepped", a number with c2..c4 (normalised handles) or, from 3.7, four numbers.
std::optional<KeyCurve> readVersion3Curve(const JsonContext& context, const rapidjson::Value& key,
                                          const rapidjson::Value& curve, const std::string& owner) {
    // The number itself is the first handle's x, and the other three coordinates are separate
    // fields of the key. With c2 to c4 absent, {"curve": 0.25} gives the handles (0.25, 0) and (1,
    // 1).
    if (curve.IsNumber()) {
        return KeyCurve::bezier(
            static_cast<float>(curve.GetDouble()), readFloat(context, key, "c2", 0.0f, owner),
            readFloat(context, key, "c3", 1.0f, owner), readFloat(context, key, "c4", 1.0f, owner));
    }
    if (curve.IsArray() && curve.Size() == kHandlesPerChannel &&
        std::all_of(curve.Begin(), curve.End(), [](const rapidjson::Value& v) { return v.IsNumber(); })) {
        return KeyCurve::bezier(
            static_cast<float>(curve[0].GetDouble()), static_cast<float>(curve[1].GetDouble()),
            static_cast<float>(curve[2].GetDouble()), static_cast<float>(curve[3].GetDouble()));
    }
    // The caller logs this and leaves the curve as it was.
    return std::nullopt;
}

// Maps value from the range from..to onto 0..1, so 1.5 between 1 and 2 gives 0.5. The result is
// not clamped, and a handle may lie outside the range. An empty or non-finite range cannot be
// divided by and gives the fallback.
float normalised(float value, float from, float to, float fallback) {
    const float span = to - from;
    return span != 0.0f && std::isfinite(span) ? (value - from) / span : fallback;
}

// Sets the curves from each key to the next, in either layout.
void readCurves(const JsonContext& context, const std::vector<KeyRecord>& records, const CurveShape& shape,
                Keyframes& keyframes, const std::string& owner) {
    const std::size_t channels = keyframes.getChannelCount();
    // A curve belongs to the gap between a key and its successor, so a curve on the last key is
    // ignored. Writing the test as i + 1 < size also keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        const rapidjson::Value& key = *records[i].json;
        const auto member = key.FindMember("curve");
        if (member == key.MemberEnd()) {
            // A key without a curve keeps what Keyframes starts with, which the warnings below
            // call linear.
            continue;
        }
        const rapidjson::Value& curve = member->value;
        // Accepted in both layouts and applied to all channels of the key.
        if (curve.IsString() && std::string(curve.GetString()) == "stepped") {
            for (std::size_t channel = 0; channel < channels; ++channel) {
                keyframes.setCurve(i, channel, KeyCurve::stepped());
            }
            continue;
        }
        // A bare number can only be the older form, so it is read that way even in a 4.x file.
        if (context.layout == JsonLayout::Version3 || curve.IsNumber()) {
            const std::optional<KeyCurve> parsed = readVersion3Curve(context, key, curve, owner);
            if (!parsed) {
                context.warn("%s: 'curve' is not understood; linear", owner.c_str());
                continue;
            }
            // A 3.x key has a single, already normalised curve, which all channels share.
            for (std::size_t channel = 0; channel < channels; ++channel) {
                keyframes.setCurve(i, channel, *parsed);
            }
            continue;
        }
        // 4.x: four absolute handle values (time, value, time, value) per channel.
        const bool complete =
            curve.IsArray() && curve.Size() >= shape.fileChannels * kHandlesPerChannel &&
            std::all_of(curve.Begin(), curve.End(), [](const rapidjson::Value& v) { return v.IsNumber(); });
        // The loop below indexes channels times four numbers, so fileChannels must not be smaller
        // than the keyframes' channel count. Extra numbers are tolerated. A string other than
        // "stepped" also ends up here in a 4.x file, since it is not an array.
        if (!complete) {
            context.warn("%s: 'curve' needs %zu numbers; linear", owner.c_str(),
                         shape.fileChannels * kHandlesPerChannel);
            continue;
        }
        const float t0 = records[i].time;
        const float t1 = records[i + 1].time;
        for (std::size_t channel = 0; channel < channels; ++channel) {
            const rapidjson::SizeType at = static_cast<rapidjson::SizeType>(channel * kHandlesPerChannel);
            // Deform keys have no value of their own to measure handles against; their curve runs
            // from 0, this key's shape, to 1, the next key's shape.
            const float v0 = shape.unitValues ? 0.0f : records[i].values[channel];
            const float v1 = shape.unitValues ? 1.0f : records[i + 1].values[channel];
            const float cx1 = normalised(static_cast<float>(curve[at].GetDouble()), t0, t1, 0.0f);
            const float cx2 = normalised(static_cast<float>(curve[at + 2].GetDouble()), t0, t1, 1.0f);
            // For a rotation from 10 to 30 between seconds 1 and 2, the numbers 1.25, 10, 1.75, 30
            // become the handles (0.25, 0) and (0.75, 1). When both keys have the same value there
            // is no range to divide by, and y falls back to x, which puts the handle on the
            // diagonal.
            const float cy1 = normalised(static_cast<float>(curve[at + 1].GetDouble()), v0, v1, cx1);
            const float cy2 = normalised(static_cast<float>(curve[at + 3].GetDouble()), v0, v1, cx2);
            keyframes.setCurve(i, channel, KeyCurve::bezier(cx1, cy1, cx2, cy2));
        }
    }
}

std::optional<Keyframes> buildKeyframes(const JsonContext& context, const std::vector<KeyRecord>& records,
                                        std::size_t channels, const CurveShape& shape,
                                        const std::string& owner) {
    if (records.empty()) {
        return std::nullopt;
    }
    Keyframes keyframes(channels, records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        keyframes.setKey(i, records[i].time, records[i].values);
    }
    readCurves(context, records, shape, keyframes, owner);
    return keyframes;
}

// 3.x turns the short way between keys: make the key values continuous so plain interpolation
// does the same.
void unwrapRotations(std::vector<KeyRecord>& records) {
    // Each step is measured between the values in the file, wrapped to the short way and added to
    // the running total. The angles 350, 10, 20 thus become 350, 370, 380, and interpolation turns
    // 20 degrees forward instead of 340 back. The records must already be in time order.
    float previousRaw = 0.0f;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const float raw = records[i].values[0];
        if (i > 0) {
            records[i].values[0] = records[i - 1].values[0] + wrapDegrees(raw - previousRaw);
        }
        previousRaw = raw;
    }
}

// Reads a single animation. It keeps references to the context, the skeleton data and the name, so
// all three must outlive it, and it is used up by one call of read().
class AnimationReader {
public:
    AnimationReader(JsonContext& context, const SkeletonData& data, const std::string& name)
        : _context(context), _data(data), _name(name) {}

    // Sections may be absent. Timelines enter the clip in the order of the sections here, and
    // within a section in file order; events travel separately, since they are not a
    // SkeletonTimeline. An object without usable sections still gives a clip, only one without
    // timelines.
    std::unique_ptr<AnimationClip> read(const rapidjson::Value& map) {
        if (const rapidjson::Value* slots = findObject(_context, map, "slots", owner())) {
            readSlots(*slots);
        }
        if (const rapidjson::Value* bones = findObject(_context, map, "bones", owner())) {
            readBones(*bones);
        }
        // The two layouts keep deforms under different keys and nesting depths; the flag tells
        // readDeforms which of the two shapes it has been given.
        if (const rapidjson::Value* deform = findObject(_context, map, "deform", owner())) {
            readDeforms(*deform, false);
        }
        if (const rapidjson::Value* attachments = findObject(_context, map, "attachments", owner())) {
            readDeforms(*attachments, true);
        }
        // Both spellings are looked up, and each one that is present adds its own timeline.
        for (const char* key : {"drawOrder", "draworder"}) {
            if (const rapidjson::Value* drawOrder = findArray(_context, map, key, owner())) {
                readDrawOrder(*drawOrder);
            }
        }
        readConstraintTimelines(map);
        std::vector<SkeletonEvent> events;
        if (const rapidjson::Value* keys = findArray(_context, map, "events", owner())) {
            events = readEvents(*keys);
        }
        // Empties _timelines, which is why a reader cannot be used for a second animation.
        return std::make_unique<AnimationClip>(_name, std::move(_timelines),
                                               EventTimeline(std::move(events)));
    }

private:
    std::string owner() const { return "animation '" + _name + "'"; }

    // Timelines refer to slots by index, so the name is resolved once here. An unknown slot drops
    // its timelines but does not affect the slots after it.
    void readSlots(const rapidjson::Value& slots) {
        for (const auto& slotEntry : slots.GetObject()) {
            const std::string slotName = slotEntry.name.GetString();
            const int slotIndex = _data.findSlotIndex(slotName);
            const std::string slotOwner = owner() + " slot '" + slotName + "'";
            if (slotIndex < 0 || !slotEntry.value.IsObject()) {
                _context.warn("%s: %s; skipped", slotOwner.c_str(),
                              slotIndex < 0 ? "no such slot" : "not an object");
                continue;
            }
            for (const auto& timeline : slotEntry.value.GetObject()) {
                readSlotTimeline(slotIndex, timeline.name.GetString(), timeline.value, slotOwner);
            }
        }
    }

    // Attachment changes are handled first because they have neither numeric channels nor curves;
    // the remaining kinds are colour timelines and come from the table.
    void readSlotTimeline(int slotIndex, const std::string& kind, const rapidjson::Value& keys,
                          const std::string& slotOwner) {
        const std::string timelineOwner = slotOwner + " " + kind;
        if (kind == "attachment") {
            readAttachmentTimeline(slotIndex, keys, timelineOwner);
            return;
        }
        for (const ColorTimelineKind& colorKind : kColorTimelineKinds) {
            if (kind == colorKind.name) {
                readColorTimeline(slotIndex, colorKind, keys, timelineOwner);
                return;
            }
        }
        _context.warn("%s: unknown timeline; skipped", timelineOwner.c_str());
    }

    // The lambda accepts each key and stores nothing, so readKeyRecords only checks and sorts
    // them. The names are read afterwards through record.json and come out in time order without
    // any realigning.
    void readAttachmentTimeline(int slotIndex, const rapidjson::Value& keys,
                                const std::string& timelineOwner) {
        std::vector<AttachmentTimeline::Key> frames;
        const auto records = readKeyRecords(_context, keys, timelineOwner,
                                            [](const rapidjson::Value&, float*) { return true; });
        for (const KeyRecord& record : records) {
            frames.push_back({record.time, readString(_context, *record.json, "name", "", timelineOwner)});
        }
        if (!frames.empty()) {
            _timelines.push_back(std::make_unique<AttachmentTimeline>(slotIndex, std::move(frames)));
        }
    }

    // The dark colour is parsed without alpha. A missing or malformed one rejects the whole key,
    // as its last three channels would otherwise have no value.
    bool parseDarkKey(const rapidjson::Value& key, Color4F& dark, const std::string& timelineOwner) {
        const char* text = readString(_context, key, "dark", timelineOwner);
        if (!text || !parseHexColor(text, false, dark)) {
            _context.warn("%s: a key lacks a valid 'dark'; skipped", timelineOwner.c_str());
            return false;
        }
        return true;
    }

    void readColorTimeline(int slotIndex, const ColorTimelineKind& kind, const rapidjson::Value& keys,
                           const std::string& timelineOwner) {
        // This count sizes the Keyframes, while kind.curveChannels says how many channels a 4.x
        // curve describes; the two have to agree for each entry of the table.
        const std::size_t channels = ColorTimeline::channelsOf(kind.channels);
        const bool withAlpha = kind.channels == ColorChannels::Rgba || kind.channels == ColorChannels::Rgba2;
        const bool withDark = kind.channels == ColorChannels::Rgba2 || kind.channels == ColorChannels::Rgb2;
        auto records =
            readKeyRecords(_context, keys, timelineOwner, [&](const rapidjson::Value& key, float* values) {
                // Alpha-only timelines store a plain number, not a hex string, and are finished
                // here.
                if (!kind.colorKey) {
                    values[0] = readFloat(_context, key, "value", 0.0f, timelineOwner);
                    return true;
                }
                const char* text = readString(_context, key, kind.colorKey, timelineOwner);
                Color4F color;
                if (!text || !parseHexColor(text, withAlpha, color)) {
                    _context.warn("%s: a key lacks a valid '%s'; skipped", timelineOwner.c_str(),
                                  kind.colorKey);
                    return false;
                }
                Color4F dark;
                if (withDark && !parseDarkKey(key, dark, timelineOwner)) {
                    return false;
                }
                // Light channels come first and dark ones follow directly. With alpha the light
                // colour takes values 0 to 3 and the dark one 4 to 6; without alpha they take 0 to
                // 2 and 3 to 5, so the alpha in channelValues is not copied. Without a dark colour
                // the second copy has length zero.
                const std::size_t lightChannels = withAlpha ? 4 : 3;
                const float channelValues[kMaxChannels] = {color.r, color.g, color.b, color.a};
                std::copy(channelValues, channelValues + lightChannels, values);
                const float darkValues[3] = {dark.r, dark.g, dark.b};
                std::copy(darkValues, darkValues + (withDark ? 3 : 0), values + lightChannels);
                return true;
            });
        if (auto keyframes =
                buildKeyframes(_context, records, channels, {kind.curveChannels, false}, timelineOwner)) {
            _timelines.push_back(
                std::make_unique<ColorTimeline>(kind.channels, slotIndex, std::move(*keyframes)));
        }
    }

    // Works like readSlots: the name becomes an index once, and an unknown bone loses only its own
    // timelines.
    void readBones(const rapidjson::Value& bones) {
        for (const auto& boneEntry : bones.GetObject()) {
            const std::string boneName = boneEntry.name.GetString();
            const int boneIndex = _data.findBoneIndex(boneName);
            const std::string boneOwner = owner() + " bone '" + boneName + "'";
            if (boneIndex < 0 || !boneEntry.value.IsObject()) {
                _context.warn("%s: %s; skipped", boneOwner.c_str(),
                              boneIndex < 0 ? "no such bone" : "not an object");
                continue;
            }
            for (const auto& timeline : boneEntry.value.GetObject()) {
                readBoneTimeline(boneIndex, timeline.name.GetString(), timeline.value, boneOwner);
            }
        }
    }

    // Finds the property in kBoneTimelineKinds and reads either an x/y pair or a single number per
    // key. The default passes through the scale too, which changes nothing because the scaled
    // kinds default to 0.
    void readBoneTimeline(int boneIndex, const std::string& kindName, const rapidjson::Value& keys,
                          const std::string& boneOwner) {
        const std::string timelineOwner = boneOwner + " " + kindName;
        const auto kind = std::find_if(std::begin(kBoneTimelineKinds), std::end(kBoneTimelineKinds),
                                       [&](const BoneTimelineKind& k) { return kindName == k.name; });
        if (kind == std::end(kBoneTimelineKinds)) {
            _context.warn("%s: unknown timeline; skipped", timelineOwner.c_str());
            return;
        }
        const std::size_t channels = BoneTimeline::channelsOf(kind->property);
        const float scale = kind->scaled ? _context.scale : 1.0f;
        auto records =
            readKeyRecords(_context, keys, timelineOwner, [&](const rapidjson::Value& key, float* values) {
                if (channels == 2) {
                    values[0] = readFloat(_context, key, "x", kind->defaultValue, timelineOwner) * scale;
                    values[1] = readFloat(_context, key, "y", kind->defaultValue, timelineOwner) * scale;
                } else {
                    // 3.x rotate keys carry "angle"; 4.x keys carry "value".
                    const char* field = key.HasMember("angle") ? "angle" : "value";
                    values[0] = readFloat(_context, key, field, kind->defaultValue, timelineOwner) * scale;
                }
                return true;
            });
        // Has to come after readKeyRecords has sorted the keys and before buildKeyframes copies
        // their values.
        if (kind->property == BoneProperty::Rotate && _context.layout == JsonLayout::Version3) {
            unwrapRotations(records);
        }
        if (auto keyframes = buildKeyframes(_context, records, channels, {channels, false}, timelineOwner)) {
            _timelines.push_back(
                std::make_unique<BoneTimeline>(kind->property, boneIndex, std::move(*keyframes)));
        }
    }

    // 3.8: skin -> slot -> attachment -> keys; 4.x: skin -> slot -> attachment -> {"deform": keys}.
    void readDeforms(const rapidjson::Value& skins, bool nested) {
        for (const auto& skinEntry : skins.GetObject()) {
            const std::string skinName = skinEntry.name.GetString();
            const Skin* skin = _data.findSkin(skinName);
            if (!skin || !skinEntry.value.IsObject()) {
                _context.warn("%s deform: skin '%s' %s; skipped", owner().c_str(), skinName.c_str(),
                              skin ? "is not an object" : "does not exist");
                continue;
            }
            for (const auto& slotEntry : skinEntry.value.GetObject()) {
                const int slotIndex = _data.findSlotIndex(slotEntry.name.GetString());
                if (slotIndex < 0 || !slotEntry.value.IsObject()) {
                    _context.warn("%s deform: slot '%s' %s; skipped", owner().c_str(),
                                  slotEntry.name.GetString(),
                                  slotIndex < 0 ? "does not exist" : "is not an object");
                    continue;
                }
                for (const auto& attachmentEntry : slotEntry.value.GetObject()) {
                    const rapidjson::Value* keys = &attachmentEntry.value;
                    if (nested) {
                        // One 4.x attachment entry can hold a sequence timeline, a deform timeline
                        // or both, and they are read independently. An entry with only a sequence
                        // skips the search for deform keys; one with neither still goes through
                        // findArray.
                        const bool hasSequence =
                            attachmentEntry.value.IsObject() && attachmentEntry.value.HasMember("sequence");
                        if (hasSequence) {
                            readSequenceTimeline(*skin, slotIndex, attachmentEntry.name.GetString(),
                                                 attachmentEntry.value["sequence"]);
                        }
                        const bool hasDeform =
                            attachmentEntry.value.IsObject() && attachmentEntry.value.HasMember("deform");
                        keys = hasDeform || !hasSequence
                                   ? findArray(_context, attachmentEntry.value, "deform", owner())
                                   : nullptr;
                    }
                    if (keys) {
                        readDeform(*skin, slotIndex, attachmentEntry.name.GetString(), *keys);
                    }
                }
            }
        }
    }

    // Reads the keys that choose which picture of an attachment's sequence is shown. The
    // attachment has to have a sequence, because the picture count limits the key indices and is
    // passed on to the timeline.
    void readSequenceTimeline(const Skin& skin, int slotIndex, const std::string& attachmentName,
                              const rapidjson::Value& keys) {
        const std::string timelineOwner = owner() + " sequence of '" + attachmentName + "'";
        const Attachment* attachment = skin.getAttachment(slotIndex, attachmentName);
        const AttachmentSequence* sequence = sequenceOf(attachment);
        if (!sequence) {
            _context.warn("%s: no region or mesh with a sequence of that name in the slot; skipped",
                          timelineOwner.c_str());
            return;
        }
        // The position in this list is cast to AttachmentSequence::Mode, so the order must match
        // the enumerators exactly.
        static constexpr const char* kModes[] = {"hold",        "once",        "loop",           "pingpong",
                                                 "onceReverse", "loopReverse", "pingpongReverse"};
        std::vector<SequenceTimeline::Key> frames;
        const auto records = readKeyRecords(_context, keys, timelineOwner,
                                            [](const rapidjson::Value&, float*) { return true; });
        for (const KeyRecord& record : records) {
            SequenceTimeline::Key key;
            key.time = record.time;
            const std::string mode = readString(_context, *record.json, "mode", "hold", timelineOwner);
            const auto found = std::find(std::begin(kModes), std::end(kModes), mode);
            if (found == std::end(kModes)) {
                _context.warn("%s: 'mode' %s is unknown; hold", timelineOwner.c_str(), mode.c_str());
            } else {
                key.mode = static_cast<AttachmentSequence::Mode>(found - std::begin(kModes));
            }
            // Keeps the index within the sequence: with 4 pictures, 9 becomes 3 and -1 becomes 0.
            // This needs a count of at least 1, since std::clamp requires its lower bound not to
            // exceed the upper one.
            key.index = std::clamp(readInt(_context, *record.json, "index", 0, timelineOwner), 0, sequence->count - 1);
            key.delay = readFloat(_context, *record.json, "delay", 0.0f, timelineOwner);
            frames.push_back(key);
        }
        if (!frames.empty()) {
            // The attachment cannot be null here, because sequenceOf returns null for a null
            // attachment and that case has already left the method.
            _timelines.push_back(
                std::make_unique<SequenceTimeline>(slotIndex, *attachment, sequence->count, std::move(frames)));
        }
    }

    // The type check is what makes each static_cast valid. Null can mean no attachment, another
    // type of attachment, or a region or mesh without a sequence; the caller treats them alike.
    // The result is still owned by the attachment.
    static const AttachmentSequence* sequenceOf(const Attachment* attachment) {
        if (attachment && attachment->getType() == AttachmentType::Region) {
            return static_cast<const RegionAttachment*>(attachment)->sequence.get();
        }
        if (attachment && attachment->getType() == AttachmentType::Mesh) {
            return static_cast<const MeshAttachment*>(attachment)->sequence.get();
        }
        return nullptr;
    }

    // Reads the vertex offsets per key into full-length arrays beside the key records, then builds
    // a timeline whose single channel carries only the easing from one array to the next.
    void readDeform(const Skin& skin, int slotIndex, const std::string& attachmentName,
                    const rapidjson::Value& keys) {
        const std::string timelineOwner = owner() + " deform of '" + attachmentName + "'";
        const VertexAttachment* deformed = asVertexAttachment(skin.getAttachment(slotIndex, attachmentName));
        if (!deformed) {
            _context.warn("%s: no mesh or outline of that name in the slot; skipped", timelineOwner.c_str());
            return;
        }
        const VertexAttachment& vertexAttachment = *deformed;
        const std::size_t length = static_cast<std::size_t>(vertexAttachment.getDeformLength());
        // Each key holds a whole vertex array; a few bytes per key must not ask for gigabytes.
        if (keys.IsArray() && keys.Size() * length > kMaxDeformValues) {
            _context.warn("%s: %u keys of %zu values are more than any export holds; skipped", timelineOwner.c_str(),
                          keys.Size(), length);
            return;
        }
        std::vector<std::vector<float>> offsets;
        auto records =
            readKeyRecords(_context, keys, timelineOwner, [&](const rapidjson::Value& key, float*) {
                std::vector<float> keyOffsets(length, 0.0f);
                if (!readDeformKey(key, keyOffsets, timelineOwner)) {
                    return false;
                }
                offsets.push_back(std::move(keyOffsets));
                return true;
            });
        // An array is pushed exactly when its key is kept, so the sizes agree; the test protects
        // the indexing by filePosition below.
        if (records.size() != offsets.size()) {
            return;
        }
        // Sorting may have moved the records; the offsets follow them.
        std::vector<std::vector<float>> sorted;
        sorted.reserve(offsets.size());
        for (const KeyRecord& record : records) {
            // Each position occurs once, so an array can be moved out without being needed again.
            // If keys at seconds 2 and 1 stood in that order in the file, the records now carry
            // positions 1 and 0, and the arrays are swapped to match.
            sorted.push_back(std::move(offsets[record.filePosition]));
        }
        // The one channel stays 0 in all keys, since the lambda writes no values. What counts are
        // the times and the curves, read over the 0 to 1 range.
        if (auto keyframes = buildKeyframes(_context, records, 1, {1, true}, timelineOwner)) {
            _timelines.push_back(std::make_unique<DeformTimeline>(slotIndex, vertexAttachment,
                                                                  std::move(*keyframes), std::move(sorted)));
        }
    }

    // Fills one key's array, which arrives as zeros with the attachment's full deform length. The
    // file lists only a run of changed values: with length 8, scale 1, "offset" 2 and "vertices"
    // [1, 2, 3] the result is 0, 0, 1, 2, 3, 0, 0, 0. Without "vertices" the array stays zero.
    bool readDeformKey(const rapidjson::Value& key, std::vector<float>& offsets,
                       const std::string& timelineOwner) {
        const int start = readInt(_context, key, "offset", 0, timelineOwner);
        const rapidjson::Value* vertices = findArray(_context, key, "vertices", timelineOwner);
        const std::size_t count = vertices ? vertices->Size() : 0;
        // A negative start is caught first, before the cast would turn it into a huge number. With
        // 8 values, offset 5 and three vertices just fit, while offset 6 would reach 9 and is
        // refused.
        if (start < 0 || static_cast<std::size_t>(start) + count > offsets.size()) {
            _context.warn("%s: 'offset' and 'vertices' run past the attachment's %zu values; key skipped",
                          timelineOwner.c_str(), offsets.size());
            return false;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const rapidjson::Value& number = (*vertices)[static_cast<rapidjson::SizeType>(i)];
            if (!number.IsNumber() || !std::isfinite(number.GetDouble())) {
                _context.warn("%s: 'vertices' holds a value that is not a number; key skipped",
                              timelineOwner.c_str());
                // Some offsets may have been written by now; that does no harm, because the caller
                // discards the array when this returns false.
                return false;
            }
            offsets[static_cast<std::size_t>(start) + i] =
                static_cast<float>(number.GetDouble()) * _context.scale;
        }
        return true;
    }

    // Draw orders are lists rather than channels, so the records supply only the sorted times and
    // the JSON to read each order from.
    void readDrawOrder(const rapidjson::Value& keys) {
        const std::string timelineOwner = owner() + " drawOrder";
        std::vector<DrawOrderTimeline::Key> frames;
        const auto records = readKeyRecords(_context, keys, timelineOwner,
                                            [](const rapidjson::Value&, float*) { return true; });
        for (const KeyRecord& record : records) {
            frames.push_back({record.time, readDrawOrderKey(*record.json, timelineOwner)});
        }
        if (!frames.empty()) {
            _timelines.push_back(std::make_unique<DrawOrderTimeline>(std::move(frames)));
        }
    }

    // Listed slots move to setup index + offset; the others keep their setup order in the free
    // places. An empty result means the setup order.
    std::vector<int> readDrawOrderKey(const rapidjson::Value& key, const std::string& timelineOwner) {
        const rapidjson::Value* offsets = findArray(_context, key, "offsets", timelineOwner);
        if (!offsets) {
            return {};
        }
        const int slotCount = static_cast<int>(_data.slots.size());
        std::vector<std::pair<int, int>> moves;
        for (const rapidjson::Value& entry : offsets->GetArray()) {
            const char* slotName = readString(_context, entry, "slot", timelineOwner);
            const int slotIndex = slotName ? _data.findSlotIndex(slotName) : -1;
            // One bad entry discards all moves of the key, because the places of the remaining
            // slots depend on the full set. The key itself stays in the timeline at its time.
            if (slotIndex < 0) {
                _context.warn("%s: an offset names no slot; key uses the setup order", timelineOwner.c_str());
                return {};
            }
            moves.emplace_back(slotIndex, readInt(_context, entry, "offset", 0, timelineOwner));
        }
        // With the setup order a, b, c, d, an offset of -2 for d moves it from index 3 to 1, and
        // the others fill the free places: a, d, b, c. An empty result means the moves could not
        // be combined.
        std::vector<int> order = DrawOrderTimeline::orderFromMoves(std::move(moves), slotCount);
        if (order.empty()) {
            _context.warn("%s: offsets do not form an order; key uses the setup order", timelineOwner.c_str());
        }
        return order;
    }

    // Entries under "ik" and "transform" are the keys themselves, whereas those under "path" and
    // "physics" are objects with one member per timeline. That is why the last two go through
    // another level of reading.
    void readConstraintTimelines(const rapidjson::Value& map) {
        forEachConstraint(
            map, "ik",
            [this](const rapidjson::Value& keys, const std::string& name, const std::string& timelineOwner) {
                readIkTimeline(keys, name, timelineOwner);
            });
        forEachConstraint(
            map, "transform",
            [this](const rapidjson::Value& keys, const std::string& name, const std::string& timelineOwner) {
                const int index = _data.findTransformConstraintIndex(name);
                if (index < 0) {
                    _context.warn("%s: no such constraint; skipped", timelineOwner.c_str());
                    return;
                }
                const bool version3 = _context.layout == JsonLayout::Version3;
                // Both tables must have the same number of entries: readChannels deduces its
                // channel count from the array type, and the conditional expression has one only
                // when the lengths are equal.
                if (auto keyframes =
                        readChannels(keys, version3 ? kTransformMixes3 : kTransformMixes4, timelineOwner)) {
                    _timelines.push_back(
                        std::make_unique<TransformConstraintTimeline>(index, std::move(*keyframes)));
                }
            });
        forEachConstraint(
            map, "path",
            [this](const rapidjson::Value& timelines, const std::string& name,
                   const std::string& timelineOwner) { readPathTimelines(timelines, name, timelineOwner); });
        forEachConstraint(map, "physics",
                          [this](const rapidjson::Value& timelines, const std::string& name,
                                 const std::string& timelineOwner) {
                              readPhysicsTimelines(timelines, name, timelineOwner);
                          });
    }

    // Calls readOne for each named constraint of the kind, passing the text that warnings about it
    // begin with. Checking that the constraint exists is left to readOne, since each kind has its
    // own lookup.
    template <typename ReadOne>
    void forEachConstraint(const rapidjson::Value& map, const char* kind, ReadOne readOne) {
        const rapidjson::Value* constraints = findObject(_context, map, kind, owner());
        if (!constraints) {
            return;
        }
        for (const auto& entry : constraints->GetObject()) {
            const std::string name = entry.name.GetString();
            readOne(entry.value, name, owner() + " " + kind + " '" + name + "'");
        }
    }

    // Reads one channel per table entry, so the table's length becomes the channel count of the
    // keyframes and must not exceed kMaxChannels.
    template <std::size_t N>
    std::optional<Keyframes> readChannels(const rapidjson::Value& keys, const ChannelField (&fields)[N],
                                          const std::string& timelineOwner) {
        const auto records =
            readKeyRecords(_context, keys, timelineOwner, [&](const rapidjson::Value& key, float* values) {
                for (std::size_t i = 0; i < N; ++i) {
                    const ChannelField& field = fields[i];
                    // The earlier channel belongs to the same key and is already stored: for
                    // {"mixX": 0.25}, mixY finds 0.25 in values[1]. A copied value has had any
                    // scaling applied, which is why the scale below is limited to entries without
                    // sameAs.
                    const float fallback = field.sameAs >= 0 ? values[field.sameAs] : field.fallback;
                    values[i] = readFloat(_context, key, field.key, fallback, timelineOwner) *
                                (field.scaled && field.sameAs < 0 ? _context.scale : 1.0f);
                }
                return true;
            });
        return buildKeyframes(_context, records, N, {N, false}, timelineOwner);
    }

    // Splits each key in two: mix and softness can be interpolated and become channels, while the
    // bend direction and the compress and stretch flags go into a parallel list. Softness is a
    // length and is scaled; mix is a factor and is not.
    void readIkTimeline(const rapidjson::Value& keys, const std::string& name,
                        const std::string& timelineOwner) {
        const int index = _data.findIkConstraintIndex(name);
        if (index < 0) {
            _context.warn("%s: no such constraint; skipped", timelineOwner.c_str());
            return;
        }
        std::vector<IkConstraintTimeline::Switches> inFileOrder;
        const auto records =
            readKeyRecords(_context, keys, timelineOwner, [&](const rapidjson::Value& key, float* values) {
                values[0] = readFloat(_context, key, "mix", 1.0f, timelineOwner);
                values[1] = readFloat(_context, key, "softness", 0.0f, timelineOwner) * _context.scale;
                // Grows by one for each kept key, as this lambda rejects none, so filePosition is
                // a valid index into it. The bend direction is stored as a sign, 1 or -1.
                inFileOrder.push_back({readBool(_context, key, "bendPositive", true, timelineOwner) ? 1 : -1,
                                       readBool(_context, key, "compress", false, timelineOwner),
                                       readBool(_context, key, "stretch", false, timelineOwner)});
                return true;
            });
        auto keyframes = buildKeyframes(_context, records, 2, {2, false}, timelineOwner);
        if (!keyframes) {
            return;
        }
        // Sorting may have moved the records; the switches follow them.
        std::vector<IkConstraintTimeline::Switches> switches;
        for (const KeyRecord& record : records) {
            switches.push_back(inFileOrder[record.filePosition]);
        }
        _timelines.push_back(
            std::make_unique<IkConstraintTimeline>(index, std::move(*keyframes), std::move(switches)));
    }

    // Each member of the constraint's object is a timeline of its own. Position and spacing have
    // one channel, mix has three, and an unknown member is skipped without losing the others.
    void readPathTimelines(const rapidjson::Value& timelines, const std::string& name,
                           const std::string& constraintOwner) {
        const int index = _data.findPathConstraintIndex(name);
        if (index < 0 || !timelines.IsObject()) {
            _context.warn("%s: %s; skipped", constraintOwner.c_str(),
                          index < 0 ? "no such constraint" : "not an object");
            return;
        }
        const PathConstraintData& data = _data.pathConstraints[static_cast<std::size_t>(index)];
        const bool version3 = _context.layout == JsonLayout::Version3;
        for (const auto& timeline : timelines.GetObject()) {
            const std::string kind = timeline.name.GetString();
            const std::string timelineOwner = constraintOwner + " " + kind;
            std::optional<Keyframes> keyframes;
            PathConstraintProperty property = PathConstraintProperty::Mix;
            if (kind == "position" || kind == "spacing") {
                const bool position = kind == "position";
                property = position ? PathConstraintProperty::Position : PathConstraintProperty::Spacing;
                // Whether a number is a length depends on the constraint's setup modes, not on the
                // key. A position is scaled only in Fixed mode, and spacing in Length or Fixed
                // mode; in other modes the number is used as it stands.
                const bool scaled = position ? data.positionMode == PathPositionMode::Fixed
                                             : data.spacingMode == PathSpacingMode::Length ||
                                                   data.spacingMode == PathSpacingMode::Fixed;
                // 3.x keys name the field after the timeline, "position" or "spacing", while 4.x
                // uses "value" for both. The table borrows the characters of kind, which lives
                // until the end of this loop pass.
                const ChannelField field[] = {{version3 ? kind.c_str() : "value", 0.0f, -1, scaled}};
                keyframes = readChannels(timeline.value, field, timelineOwner);
            } else if (kind == "mix") {
                // property still has its initial value Mix here. The two tables need equal lengths
                // for the same reason as the transform ones.
                keyframes = readChannels(timeline.value, version3 ? kPathMixes3 : kPathMixes4, timelineOwner);
            } else {
                _context.warn("%s: unknown timeline; skipped", timelineOwner.c_str());
                continue;
            }
            if (keyframes) {
                _timelines.push_back(
                    std::make_unique<PathConstraintTimeline>(property, index, std::move(*keyframes)));
            }
        }
    }

    void readPhysicsTimelines(const rapidjson::Value& timelines, const std::string& name,
                              const std::string& constraintOwner) {
        // An empty name keys every physics constraint.
        const int index = name.empty() ? -1 : _data.findPhysicsConstraintIndex(name);
        // An index of -1 stands for two things, all constraints or a name that was not found, so
        // the name has to be tested along with it. Only the second case is skipped.
        if ((!name.empty() && index < 0) || !timelines.IsObject()) {
            _context.warn("%s: %s; skipped", constraintOwner.c_str(),
                          timelines.IsObject() ? "no such constraint" : "not an object");
            return;
        }
        for (const auto& timeline : timelines.GetObject()) {
            const std::string kindName = timeline.name.GetString();
            const std::string timelineOwner = constraintOwner + " " + kindName;
            const auto kind = std::find_if(std::begin(kPhysicsTimelineKinds), std::end(kPhysicsTimelineKinds),
                                           [&](const PhysicsTimelineKind& k) { return kindName == k.name; });
            if (kind == std::end(kPhysicsTimelineKinds)) {
                _context.warn("%s: unknown timeline; skipped", timelineOwner.c_str());
                continue;
            }
            // An absent mass means 1; the other physics properties take 0.
            const float fallback = kind->property == PhysicsConstraintProperty::Mass ? 1.0f : 0.0f;
            const ChannelField field[] = {{"value", fallback, -1, false}};
            if (auto keyframes = readChannels(timeline.value, field, timelineOwner)) {
                _timelines.push_back(std::make_unique<PhysicsConstraintTimeline>(kind->property, index,
                                                                                 std::move(*keyframes)));
            }
        }
    }

    // Works in two passes. The first drops keys whose event is not defined and sorts the rest; the
    // second builds the events in time order, so nothing has to be realigned.
    std::vector<SkeletonEvent> readEvents(const rapidjson::Value& keys) {
        const std::string timelineOwner = owner() + " events";
        std::vector<SkeletonEvent> events;
        const auto records =
            readKeyRecords(_context, keys, timelineOwner, [&](const rapidjson::Value& key, float*) {
                const char* name = readString(_context, key, "name", timelineOwner);
                if (!name || !_data.findEvent(name)) {
                    _context.warn("%s: a key names no defined event; skipped", timelineOwner.c_str());
                    return false;
                }
                return true;
            });
        for (const KeyRecord& record : records) {
            const rapidjson::Value& key = *record.json;
            // The first pass kept only keys with a readable name and a defined event, so neither
            // the member access nor the pointer used below needs another check.
            const SkeletonEventData* data = _data.findEvent(key["name"].GetString());
            SkeletonEvent event;
            event.data = data;
            event.time = record.time;
            // Fields the key leaves out take the values from the event's definition, so a key need
            // only list what differs. With a defined int of 5, a key without "int" fires with 5.
            event.intValue = readInt(_context, key, "int", data->intValue, timelineOwner);
            event.floatValue = readFloat(_context, key, "float", data->floatValue, timelineOwner);
            event.stringValue = readString(_context, key, "string", data->stringValue, timelineOwner);
            event.volume = readFloat(_context, key, "volume", data->volume, timelineOwner);
            event.balance = readFloat(_context, key, "balance", data->balance, timelineOwner);
            events.push_back(std::move(event));
        }
        return events;
    }

    JsonContext& _context;
    const SkeletonData& _data;
    // Refers to the caller's string; the clip receives its own copy.
    const std::string& _name;
    // Collects the finished timelines of all sections until read() hands them to the clip.
    std::vector<std::unique_ptr<SkeletonTimeline>> _timelines;
};
} // namespace

// The skeleton data must already contain its bones, slots, skins, constraints and events, because
// names are resolved while reading. The result is not null even if parts of the animation were
// skipped; problems show up only as warnings in the context.
std::unique_ptr<AnimationClip> readAnimation(JsonContext& context, const SkeletonData& data,
                                             const std::string& name, const rapidjson::Value& map) {
    AnimationReader reader(context, data, name);
    return reader.read(map);
}

} // namespace eng::detail
