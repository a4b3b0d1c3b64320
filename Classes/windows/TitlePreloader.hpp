#pragma once

#include "engine/render/TextureStreamer.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {
class SkeletonData;
}

// Reads the title screen's atlas and skeletons (with their pictures) ahead while the first loading
// bar fills: the atlas picture a slice a frame, then one piece a frame, so that neither a loading
// frame nor the title's first frame decodes a whole picture. The
// skeleton data is held until the preloader goes, by when the title holds it itself.
class TitlePreloader {
public:
    // Loads the next piece; false once everything is loaded.
    bool loadNext();

private:
    static constexpr double kBudgetMilliseconds = 1.5;

    std::size_t _next = 0;
    bool _atlasQueued = false;
    eng::TextureStreamer _atlasPicture;
    std::vector<std::shared_ptr<const eng::SkeletonData>> _skeletons;
};
