#pragma once

#include "engine/scene/Node.hpp"

namespace eng {

// A full-screen container: content size = the director's window (design) size, positioned by
// its lower-left corner.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    friend struct AutoreleaseAccess;
    Layer() = default;
};

} // namespace eng
