#pragma once

#include "engine/scene/Node.hpp"

namespace test {

// How many of the node's children carry the tag (getChildByTag finds only the first).
inline int childrenWithTag(const eng::Node* node, int tag) {
    int count = 0;
    for (const eng::Node* child : node->getChildren()) {
        count += child->getTag() == tag ? 1 : 0;
    }
    return count;
}

} // namespace test
