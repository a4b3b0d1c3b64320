#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {
class SkeletonData;
}

// Reads the title screen's atlas and skeletons (with their pictures) ahead, one piece a frame
// while the first loading bar fills, so that the title's first frame only builds its nodes. The
// skeleton data is held until the preloader goes, by when the title holds it itself.
class TitlePreloader {
public:
    // Loads the next piece; false once everything is loaded.
    bool loadNext();

private:
    std::size_t _next = 0;
    std::vector<std::shared_ptr<const eng::SkeletonData>> _skeletons;
};
