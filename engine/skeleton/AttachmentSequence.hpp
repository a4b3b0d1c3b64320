#pragma once

#include "engine/skeleton/Attachment.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

// Frame-by-frame pictures of a region or mesh attachment: `count` pictures named after the
// attachment's path with a frame number `start + index`, zero-padded to `digits`. Each frame is
// the attachment again, bound to its own picture.
struct AttachmentSequence {
    enum class Mode { Hold, Once, Loop, Pingpong, OnceReverse, LoopReverse, PingpongReverse };

    int count = 0;
    int start = 1;
    int digits = 0;
    // The frame shown while no sequence timeline picks one.
    int setupIndex = 0;
    std::vector<std::unique_ptr<Attachment>> frames;

    // "path" + the frame number: frameName("eye", 1) with start 1 and digits 2 is "eye02".
    std::string frameName(const std::string& path, int index) const;
    // The frame for a slot's sequence index (-1: the setup frame), clamped; null without frames.
    const Attachment* frameAt(int index) const;
    // The frame `framesPassed` frames after `index` in the mode, over `count` frames.
    static int advance(Mode mode, int index, int framesPassed, int count);
};

} // namespace eng
