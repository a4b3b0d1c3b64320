/*
 * Turns the constraint arrays of a skeleton file into the typed lists of SkeletonData. Each array
 * goes through readEach(), which settles an entry's name and shared fields and hands them to the
 * reader for its kind; that reader resolves bone and slot names to indices, so bones and slots
 * must be loaded first. An entry is appended as the last step, after its checks have passed, so a
 * rejected one leaves no trace in the data and the rest of the file still loads. Distances are
 * multiplied by the context's scale on the way in; angles, ratios and mixes are not.
 */
#include "engine/skeleton/ConstraintJson.hpp"

#include "engine/skeleton/SkeletonData.hpp"

#include <algorithm>

namespace eng::detail {

namespace {
constexpr float kDefaultPhysicsFps = 60.0f;
// The warning in readPhysics() spells out both this limit and the default rate, so change the text
// along with the constants.
constexpr float kMaxPhysicsFps = 1000.0f;

// Looks the text up in `names` and casts its index to the enum, so "percent" in kSpacingModes
// becomes the enumerator with value 2. An absent or empty value gives the fallback silently, an
// unknown one gives it with a warning.
template <typename Mode, std::size_t N>
Mode parseMode(const JsonContext& context, const rapidjson::Value& map, const char* key,
               const char* const (&names)[N], Mode fallback, const std::string& owner) {
    const std::string text = readString(context, map, key, "", owner);
    if (text.empty()) {
        return fallback;
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i]) {
            return static_cast<Mode>(i);
        }
    }
    context.warn("%s: '%s' %s is unknown; using the default", owner.c_str(), key, text.c_str());
    return fallback;
}

// Each table must list its names in the order of the enumerators' values, because parseMode() uses
// the position as the value.
constexpr const char* kPositionModes[] = {"fixed", "percent"};
constexpr const char* kSpacingModes[] = {"length", "fixed", "percent", "proportional"};
constexpr const char* kRotateModes[] = {"tangent", "chain", "chainScale"};

class ConstraintReader {
public:
    // Both references are kept, so the context and the data must outlive the reader.
    ConstraintReader(JsonContext& context, SkeletonData& data) : _context(context), _data(data) {}

    // The order of the kinds decides who keeps a shared name: if an ik and a path constraint are
    // both called "arm", the ik one is stored first and the path one is skipped.
    void read(const rapidjson::Value& root) {
        readEach(root, "ik",
                 [this](const rapidjson::Value& map, ConstraintData base, const std::string& owner) {
                     readIk(map, std::move(base), owner);
                 });
        readEach(root, "transform",
                 [this](const rapidjson::Value& map, ConstraintData base, const std::string& owner) {
                     readTransform(map, std::move(base), owner);
                 });
        readEach(root, "path",
                 [this](const rapidjson::Value& map, ConstraintData base, const std::string& owner) {
                     readPath(map, std::move(base), owner);
                 });
        readEach(root, "physics",
                 [this](const rapidjson::Value& map, ConstraintData base, const std::string& owner) {
                     readPhysics(map, std::move(base), owner);
                 });
    }

private:
    // Runs the steps common to all kinds for each entry of the array `kind`, then calls
    // readOne(map, base, owner) to read the rest and store it.
    template <typename ReadOne>
    void readEach(const rapidjson::Value& root, const char* kind, ReadOne readOne) {
        const rapidjson::Value* list = findArray(_context, root, kind, "the file");
        // A file without this kind of constraint is fine; there is nothing to read.
        if (!list) {
            return;
        }
        for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
            const rapidjson::Value& map = (*list)[i];
            // Until the name is known, messages identify the entry by its place, such as "ik[2]".
            const std::string position = std::string(kind) + "[" + std::to_string(i) + "]";
            const char* name = readString(_context, map, "name", position);
            if (!name) {
                _context.warn("%s: 'name' is missing; skipped", position.c_str());
                continue;
            }
            const std::string owner = std::string(kind) + " constraint '" + name + "'";
            // Only stored constraints hold a name. If the first entry of a name was rejected by
            // its reader, a later one with the same name can still load.
            if (nameTaken(name)) {
                _context.warn("%s: the name is used twice; the second is skipped", owner.c_str());
                continue;
            }
            ConstraintData base;
            base.name = name;
            // Entries without an order all get 0; the number is compared across kinds, not within
            // this array.
            base.order = readInt(_context, map, "order", 0, owner);
            base.skinRequired = readBool(_context, map, "skin", false, owner);
            readOne(map, std::move(base), owner);
        }
    }

    // Searches all four lists, since a name must be unique among constraints of every kind.
    bool nameTaken(const std::string& name) const {
        return _data.findIkConstraintIndex(name) >= 0 || _data.findTransformConstraintIndex(name) >= 0 ||
               _data.findPathConstraintIndex(name) >= 0 || _data.findPhysicsConstraintIndex(name) >= 0;
    }

    // Index of the bone named under `key`, or -1 after logging why; callers then drop the
    // constraint.
    int boneNamed(const rapidjson::Value& map, const char* key, const std::string& owner) {
        const char* name = readString(_context, map, key, owner);
        const int index = name ? _data.findBoneIndex(name) : -1;
        if (index < 0) {
            _context.warn("%s: '%s' %s; skipped", owner.c_str(), key, name ? "names no bone" : "is missing");
        }
        return index;
    }

    // False, logged, when the list is missing, empty or names a missing bone.
    bool readBoneList(const rapidjson::Value& map, std::vector<int>& bones, const std::string& owner) {
        const rapidjson::Value* list = findArray(_context, map, "bones", owner);
        if (!list || list->Empty()) {
            _context.warn("%s: 'bones' is missing or empty; skipped", owner.c_str());
            return false;
        }
        for (const rapidjson::Value& name : list->GetArray()) {
            const int index = name.IsString() ? _data.findBoneIndex(name.GetString()) : -1;
            // One bad name rejects the whole list. `bones` may be partly filled by then, which
            // does no harm because the callers discard the constraint they were filling.
            if (index < 0) {
                _context.warn("%s: 'bones' names a missing bone; skipped", owner.c_str());
                return false;
            }
            bones.push_back(index);
        }
        return true;
    }

    // True, logged, when the constraint would move the very bone it follows.
    bool targetsItsOwnBones(const std::vector<int>& bones, int target, const std::string& owner) {
        if (std::find(bones.begin(), bones.end(), target) == bones.end()) {
            return false;
        }
        _context.warn("%s: the target is one of its bones; skipped", owner.c_str());
        return true;
    }

    void readIk(const rapidjson::Value& map, ConstraintData base, const std::string& owner) {
        IkConstraintData ik;
        // Assigns just the shared base part; the fields of the ik kind keep their defaults until
        // read below.
        static_cast<ConstraintData&>(ik) = std::move(base);
        if (!readBoneList(map, ik.bones, owner)) {
            return;
        }
        // The order in the list matters: with bone 3 the parent of bone 4, [3, 4] is a chain and
        // [4, 3] is not. IkConstraint relies on this, taking the first bone as the parent and the
        // second as its child.
        const bool chain = ik.bones.size() == 2 &&
                           _data.bones[static_cast<std::size_t>(ik.bones[1])].parentIndex == ik.bones[0];
        if (ik.bones.size() > 2 || (ik.bones.size() == 2 && !chain)) {
            _context.warn("%s: 'bones' must be one bone or a parent and its child; skipped", owner.c_str());
            return;
        }
        ik.targetIndex = boneNamed(map, "target", owner);
        // The index is tested first, so a missing target is logged once, by boneNamed().
        if (ik.targetIndex < 0 || targetsItsOwnBones(ik.bones, ik.targetIndex, owner)) {
            return;
        }
        ik.mix = readFloat(_context, map, "mix", 1.0f, owner);
        // Softness is a distance along the chain and scales with the skeleton; the mix is a ratio
        // and does not.
        ik.softness = readFloat(_context, map, "softness", 0.0f, owner) * _context.scale;
        // Stored as a sign because the two-bone solver multiplies the joint's angle by it.
        ik.bendDirection = readBool(_context, map, "bendPositive", true, owner) ? 1 : -1;
        ik.compress = readBool(_context, map, "compress", false, owner);
        ik.stretch = readBool(_context, map, "stretch", false, owner);
        ik.uniform = readBool(_context, map, "uniform", false, owner);
        _data.ikConstraints.push_back(std::move(ik));
    }

    void readTransform(const rapidjson::Value& map, ConstraintData base, const std::string& owner) {
        TransformConstraintData transform;
        static_cast<ConstraintData&>(transform) = std::move(base);
        if (!readBoneList(map, transform.bones, owner)) {
            return;
        }
        transform.targetIndex = boneNamed(map, "target", owner);
        if (transform.targetIndex < 0 || targetsItsOwnBones(transform.bones, transform.targetIndex, owner)) {
            return;
        }
        // Only the x and y offsets are lengths. Rotation, scale and shear offsets mean the same at
        // any skeleton size.
        const float scale = _context.scale;
        transform.local = readBool(_context, map, "local", false, owner);
        transform.relative = readBool(_context, map, "relative", false, owner);
        transform.offsetRotation = readFloat(_context, map, "rotation", 0.0f, owner);
        transform.offsetX = readFloat(_context, map, "x", 0.0f, owner) * scale;
        transform.offsetY = readFloat(_context, map, "y", 0.0f, owner) * scale;
        transform.offsetScaleX = readFloat(_context, map, "scaleX", 0.0f, owner);
        transform.offsetScaleY = readFloat(_context, map, "scaleY", 0.0f, owner);
        transform.offsetShearY = readFloat(_context, map, "shearY", 0.0f, owner);
        // The Version3 layout has one translate mix and one scale mix, each of which serves both
        // axes here.
        if (_context.layout == JsonLayout::Version3) {
            transform.mixRotate = readFloat(_context, map, "rotateMix", 1.0f, owner);
            transform.mixX = transform.mixY = readFloat(_context, map, "translateMix", 1.0f, owner);
            transform.mixScaleX = transform.mixScaleY = readFloat(_context, map, "scaleMix", 1.0f, owner);
            transform.mixShearY = readFloat(_context, map, "shearMix", 1.0f, owner);
        } else {
            transform.mixRotate = readFloat(_context, map, "mixRotate", 1.0f, owner);
            transform.mixX = readFloat(_context, map, "mixX", 1.0f, owner);
            // A missing y mix follows x, not 1: "mixX" of 0.5 alone gives 0.5 on both axes. This
            // needs mixX to be read first; the scale mixes work the same way.
            transform.mixY = readFloat(_context, map, "mixY", transform.mixX, owner);
            transform.mixScaleX = readFloat(_context, map, "mixScaleX", 1.0f, owner);
            transform.mixScaleY = readFloat(_context, map, "mixScaleY", transform.mixScaleX, owner);
            transform.mixShearY = readFloat(_context, map, "mixShearY", 1.0f, owner);
        }
        _data.transformConstraints.push_back(std::move(transform));
    }

    void readPath(const rapidjson::Value& map, ConstraintData base, const std::string& owner) {
        PathConstraintData path;
        static_cast<ConstraintData&>(path) = std::move(base);
        if (!readBoneList(map, path.bones, owner)) {
            return;
        }
        // Here the target names a slot, unlike the ik and transform kinds, whose target is a bone.
        const char* slotName = readString(_context, map, "target", owner);
        path.targetSlotIndex = slotName ? _data.findSlotIndex(slotName) : -1;
        if (path.targetSlotIndex < 0) {
            _context.warn("%s: 'target' %s; skipped", owner.c_str(),
                          slotName ? "names no slot" : "is missing");
            return;
        }
        // The modes are read before position and spacing because they decide whether those numbers
        // are lengths.
        path.positionMode =
            parseMode(_context, map, "positionMode", kPositionModes, PathPositionMode::Percent, owner);
        path.spacingMode =
            parseMode(_context, map, "spacingMode", kSpacingModes, PathSpacingMode::Length, owner);
        path.rotateMode =
            parseMode(_context, map, "rotateMode", kRotateModes, PathRotateMode::Tangent, owner);
        const float scale = _context.scale;
        path.offsetRotation = readFloat(_context, map, "rotation", 0.0f, owner);
        path.position = readFloat(_context, map, "position", 0.0f, owner);
        // A fixed position is a distance, a percent one a ratio. At scale 0.5 a fixed 100 becomes
        // 50, while a percent 0.25 stays 0.25.
        if (path.positionMode == PathPositionMode::Fixed) {
            path.position *= scale;
        }
        path.spacing = readFloat(_context, map, "spacing", 0.0f, owner);
        // Spacing is a length in these two modes; in the percent and proportional modes it is kept
        // as written.
        if (path.spacingMode == PathSpacingMode::Length || path.spacingMode == PathSpacingMode::Fixed) {
            path.spacing *= scale;
        }
        if (_context.layout == JsonLayout::Version3) {
            path.mixRotate = readFloat(_context, map, "rotateMix", 1.0f, owner);
            path.mixX = path.mixY = readFloat(_context, map, "translateMix", 1.0f, owner);
        } else {
            path.mixRotate = readFloat(_context, map, "mixRotate", 1.0f, owner);
            path.mixX = readFloat(_context, map, "mixX", 1.0f, owner);
            // As for transform constraints, a missing y mix takes the value of x.
            path.mixY = readFloat(_context, map, "mixY", path.mixX, owner);
        }
        _data.pathConstraints.push_back(std::move(path));
    }

    // A physics constraint moves a single bone and has no target, so the bone's name is the only
    // reference that can reject it. Bad numbers are replaced instead.
    void readPhysics(const rapidjson::Value& map, ConstraintData base, const std::string& owner) {
        PhysicsConstraintData physics;
        static_cast<ConstraintData&>(physics) = std::move(base);
        physics.boneIndex = boneNamed(map, "bone", owner);
        if (physics.boneIndex < 0) {
            return;
        }
        physics.x = readFloat(_context, map, "x", 0.0f, owner);
        physics.y = readFloat(_context, map, "y", 0.0f, owner);
        physics.rotate = readFloat(_context, map, "rotate", 0.0f, owner);
        physics.scaleX = readFloat(_context, map, "scaleX", 0.0f, owner);
        physics.shearX = readFloat(_context, map, "shearX", 0.0f, owner);
        // The default is scaled as well: at scale 0.5 a file without a limit gets 2500.
        physics.limit = readFloat(_context, map, "limit", 5000.0f, owner) * _context.scale;
        float fps = readFloat(_context, map, "fps", kDefaultPhysicsFps, owner);
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        // The lower bound also keeps the division below away from zero.
        if (!(fps >= 1.0f && fps <= kMaxPhysicsFps)) {
            _context.warn("%s: 'fps' must be 1 to 1000; using 60", owner.c_str());
            fps = kDefaultPhysicsFps;
        }
        // Stored as the time of one step: 60 per second gives about 0.0167.
        physics.step = 1.0f / fps;
        physics.inertia = readFloat(_context, map, "inertia", 1.0f, owner);
        physics.strength = readFloat(_context, map, "strength", 100.0f, owner);
        physics.damping = readFloat(_context, map, "damping", 1.0f, owner);
        float mass = readFloat(_context, map, "mass", 1.0f, owner);
        // Zero, negative and NaN masses all fail this test, so the inverse is finite and positive
        // for ordinary values: a mass of 2 gives 0.5.
        if (!(mass > 0.0f)) {
            _context.warn("%s: 'mass' must be above 0; using 1", owner.c_str());
            mass = 1.0f;
        }
        physics.massInverse = 1.0f / mass;
        physics.wind = readFloat(_context, map, "wind", 0.0f, owner);
        physics.gravity = readFloat(_context, map, "gravity", 0.0f, owner);
        physics.mix = readFloat(_context, map, "mix", 1.0f, owner);
        physics.inertiaGlobal = readBool(_context, map, "inertiaGlobal", false, owner);
        physics.strengthGlobal = readBool(_context, map, "strengthGlobal", false, owner);
        physics.dampingGlobal = readBool(_context, map, "dampingGlobal", false, owner);
        physics.massGlobal = readBool(_context, map, "massGlobal", false, owner);
        physics.windGlobal = readBool(_context, map, "windGlobal", false, owner);
        physics.gravityGlobal = readBool(_context, map, "gravityGlobal", false, owner);
        physics.mixGlobal = readBool(_context, map, "mixGlobal", false, owner);
        _data.physicsConstraints.push_back(std::move(physics));
    }

    JsonContext& _context;
    SkeletonData& _data;
};
} // namespace

// The reader lives for this call only; the results stay in `data`.
void readConstraints(JsonContext& context, SkeletonData& data, const rapidjson::Value& root) {
    ConstraintReader(context, data).read(root);
}

} // namespace eng::detail
