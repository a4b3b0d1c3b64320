#pragma once

#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureStreamer.hpp"
#include "vex/Singleton.hpp"
#include "windows/StepSkeletons.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class SkeletonData;
}

// Reads ahead, while the child plays the current step, what the steps that may come next open with:
// their atlas, the picture files their layouts name and their skeletons (the pages a slice a frame,
// then the parsed data, held here until the next step change), a little each frame, so that a step
// change only builds nodes. What it read for a step that did not come is freed over the frames after
// the next step change, unless something uses it.
class StepPreloader : public vex::Singleton<StepPreloader> {
public:
    // Main-thread CPU the reading may take per frame.
    static constexpr double kBudgetMilliseconds = 1.2;
    static constexpr const char* kTimerKey = "StepPreloader";

    // Called as a step is about to be built: finishes at once the pictures half read for it.
    void finishFor(int scene);
    // Called once a step is shown: lets go of what the last step read ahead, then reads ahead for it.
    void preloadAfter(int scene);
    // Stops reading and frees at once what was read ahead and is unused.
    void clear();
    // The scenes whose pictures are read ahead once `scene` is shown.
    static std::vector<int> scenesAfter(int scene);
    // Pictures a step shows some time after it opens: read ahead with it and kept while it is played.
    static std::vector<std::string> laterPicturesOf(int scene);

    // Textures of one size and format that a step makes as it opens.
    struct MadeTextures {
        eng::Texture2D::PixelFormat format;
        int pixelsWide;
        int pixelsHigh;
        std::size_t count;
    };
    // Made ahead as spares in the TexturePool once the step's pictures and skeletons are read, one a
    // frame, and made again while the shown step lasts when something takes one: new storage is
    // cleared by the driver, which takes a frame's budget for a screen-sized one.
    static std::vector<MadeTextures> texturesMadeBy(int scene);

private:
    // No budget: the step needs its pictures now.
    static constexpr double kAtOnceMilliseconds = 1e9;

    // The pictures read for one of the steps that may come.
    struct Reading {
        int scene;
        eng::TextureStreamer pictures;
    };

    void queueScene(int scene);
    void queuePicture(Reading& reading, const std::string& picture);
    void work();
    // Frees unused retired pictures until the budget is spent; true when one was freed.
    bool dropRetired(double startMilliseconds);
    void readSkeletons(double startMilliseconds);
    void makeSpareTexture();
    void stopGuessing();
    std::vector<Reading>::iterator firstUnread();
    bool busy();
    void retirePreloads();
    // Takes the step's later pictures back from the retired ones until the next step change.
    void keepLaterPictures(int scene);
    // True when it was cached, unused and is now freed.
    static bool dropIfUnused(const std::string& fullPath);

    std::vector<Reading> _readings;
    unsigned int _shownFrame = 0;
    // Listed the frame after the step shows, which has done enough.
    std::vector<int> _scenesToQueue;
    // The full paths of the pictures queued that were not cached before.
    std::vector<std::string> _preloaded;
    // The later pictures of the step shown.
    std::vector<std::string> _keptForStep;
    // Pictures read ahead for steps that did not come, freed a few a frame when unused.
    std::vector<std::string> _retired;
    std::vector<StepSkeletons::SkeletonFiles> _skeletonsToRead;
    std::vector<std::shared_ptr<const eng::SkeletonData>> _skeletons;
    std::vector<MadeTextures> _sparesToMake;
};
