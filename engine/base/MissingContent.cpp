#include "engine/base/MissingContent.hpp"

namespace eng {

namespace {

std::map<std::string, int>& table() {
    static std::map<std::string, int> entries;
    return entries;
}

} // namespace

void MissingContent::note(Kind kind, const std::string& name) {
    ++table()[std::string(kindName(kind)) + " " + name];
}

const std::map<std::string, int>& MissingContent::entries() {
    return table();
}

void MissingContent::clear() {
    table().clear();
}

const char* MissingContent::kindName(Kind kind) {
    switch (kind) {
    case Kind::Picture:
        return "picture";
    case Kind::SpriteFrame:
        return "sprite frame";
    case Kind::Atlas:
        return "atlas";
    case Kind::Layout:
        return "layout";
    case Kind::Widget:
        return "widget";
    case Kind::Skeleton:
        return "skeleton";
    case Kind::Animation:
        return "animation";
    case Kind::Bone:
        return "bone";
    case Kind::Slot:
        return "slot";
    case Kind::Particle:
        return "particle file";
    case Kind::Sound:
        return "sound";
    }
    return "content";
}

} // namespace eng
