#pragma once

#include "engine/skeleton/ArmatureData.hpp"

#include <map>
#include <memory>
#include <string>

namespace eng {

// The armature data store. An armature file is skeleton JSON (see docs/skeleton.md) with an
// optional "armature" object naming the armature, its picture atlas and its movements; its
// pictures come from that atlas, from an atlas beside the file with the same name, or else from
// the sprite-frame cache (load the frames first).
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();

    // Loads the file (through FileUtils) and keeps its armature under its name (the file's name
    // without folder and extension unless the file says otherwise). A file already loaded is not
    // read again. False (logged) when the file is missing or malformed.
    bool addArmatureFileInfo(const std::string& file);
    // Drops the armatures loaded from the file; armatures made from them keep their data.
    void removeArmatureFileInfo(const std::string& file);
    // Null when the store holds no armature of that name.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    void removeAll();

private:
    ArmatureDataManager() = default;

    std::map<std::string, std::shared_ptr<const ArmatureData>> _armatures;
};

} // namespace eng
