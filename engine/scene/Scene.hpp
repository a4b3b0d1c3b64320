#pragma once

#include "engine/scene/Node.hpp"

namespace eng {

// The root of a tree the director runs; its content size is the visible design size and its
// lower-left corner sits at the origin.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    friend struct AutoreleaseAccess;
    Scene() = default;
};

} // namespace eng
