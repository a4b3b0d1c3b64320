#pragma once

#include "engine/render/TextureStreamer.hpp"
#include "vex/Singleton.hpp"

#include <string>
#include <vector>

// Reads the pictures of the steps that may come next (their atlas, the picture files their
// layouts name and the pages of the skeletons they open with) while the child plays the current one, a little
// each frame, so that a step change does not decode them all in one frame. What it read for a step that did
// not come is freed at the next step change, unless something uses it.
class StepPreloader : public vex::Singleton<StepPreloader> {
public:
    // Main-thread CPU the reading may take per frame.
    static constexpr double kBudgetMilliseconds = 1.2;
    static constexpr const char* kTimerKey = "StepPreloader";

    // Called once a step is shown: forgets what the last step read ahead, then reads ahead for it.
    void preloadAfter(int scene);
    // Stops reading and frees what was read ahead and is unused.
    void clear();
    // The scenes whose pictures are read ahead once `scene` is shown.
    static std::vector<int> scenesAfter(int scene);

private:
    void queueScene(int scene);
    void work();
    void dropUnusedPreloads();

    eng::TextureStreamer _streamer;
    unsigned int _shownFrame = 0;
    // The full paths of the pictures queued that were not cached before.
    std::vector<std::string> _preloaded;
};
