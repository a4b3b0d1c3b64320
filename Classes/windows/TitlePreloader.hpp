#pragma once

#include "data/WindowsPathTbl.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/render/TextureStreamer.hpp"
#include "engine/scene/Sprite.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class SkeletonData;
}

// Reads ahead, while the first loading bar fills, the atlases and fonts of the windows any scene may
// open (the menu, the share pop-up, the message box) and the title screen's atlas and skeletons: the
// pictures a slice a frame, then one piece a frame, so that neither the first frame, a loading
// frame nor the title's first frame decodes a whole picture. The skeleton data is held until the
// preloader goes, by when the title holds it itself. Last, one a frame, it makes spare textures of the
// step atlases' size, so that the first steps, which free none, need not allocate theirs while played,
// and has the drawing board's program compiled, then drawn for a frame where it adds nothing, so that
// the eating step's first frame does not prepare it.
class TitlePreloader {
public:
    static constexpr EWINDOW_INDEX kWindowAtlases[] = {EWINDOW_INDEX_MENU, EWINDOW_INDEX_SHARE,
                                                       EWINDOW_INDEX_MESSAGE_BOX};

    // Loads the next piece; false once everything is loaded. `stage` shows the board's rehearsal for a frame.
    bool loadNext(eng::Node* stage);
    // Loads at once what of the windows' atlases is not loaded yet: they are there once the bar is full.
    static void loadWindowAtlases();

private:
    static constexpr double kBudgetMilliseconds = 1.5;
    // The steps whose atlas sizes get a spare texture each: the first two steps make their atlases
    // before any step has freed one, and the cup step's atlas is the only one of its size.
    static constexpr EWINDOW_INDEX kStepAtlasSpares[] = {EWINDOW_INDEX_GATE, EWINDOW_INDEX_GATE,
                                                         EWINDOW_INDEX_SELECT_GLASS};
    // Compiling the board's program, drawing it, and taking the drawing away: a frame each.
    static constexpr std::size_t kRehearsalPieces = 3;

    void queuePictures();
    void loadSkeleton(std::size_t index);
    static void reserveStepAtlasSpare(std::size_t spare);
    void rehearseBoard(std::size_t piece, eng::Node* stage);

    std::size_t _next = 0;
    bool _picturesQueued = false;
    eng::TextureStreamer _pictures;
    std::vector<std::shared_ptr<const eng::SkeletonData>> _skeletons;
    // The fonts of those windows' texts, with their sizes.
    std::vector<std::pair<std::string, float>> _fonts;
    eng::RefPtr<eng::Sprite> _rehearsal;
};
