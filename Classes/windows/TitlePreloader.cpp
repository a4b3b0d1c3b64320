/*
 * Splits the title screen's loading into numbered pieces, so that each call to loadNext does a
 * bounded step. Pictures are streamed first under a time budget; after them come the window
 * atlases, the skeletons, the fonts, the spare textures and the board rehearsal, one piece a call.
 * The counter _next picks the piece, and the order matters because later pieces use the pictures
 * already read. Skeleton data and the rehearsal node are held by the preloader between calls.
 */
#include "windows/TitlePreloader.hpp"

#include "Component/GraphicsBoard.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/FontAtlas.hpp"
#include "engine/render/PngRowReader.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/skeleton/Atlas.hpp"
#include "engine/skeleton/SkeletonDataCache.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "windows/WindowRecipes.hpp"

#include <algorithm>

namespace {

// The scale is the one the title asks for, or the cache would read the files again.
constexpr float kTitleSkeletonScale = 1.0f;
constexpr WindowRecipes::SkeletonPlacement kTitleSkeletons[] = {
    WindowRecipes::title::kBackground, WindowRecipes::title::kClouds, WindowRecipes::title::kLogo,
    WindowRecipes::title::kStart};
// One piece for all the window atlases plus one for each skeleton: 1 + 4 = 5, so pieces 1 to 4 are
// skeletons.
constexpr std::size_t kAtlasesAndSkeletons = 1 + std::size(kTitleSkeletons);

} // namespace

// Static because LoadingWindow also calls it when the bar fills, whether or not piece 0 has been
// reached.
void TitlePreloader::loadWindowAtlases() {
    for (EWINDOW_INDEX index : kWindowAtlases) {
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(index);
    }
}

void TitlePreloader::queuePictures() {
    // Set at once so the lists are filled a single time; a second pass would queue the pictures
    // again.
    _picturesQueued = true;
    WindowsPathTbl* paths = WindowsPathTbl::getInstance();
    for (EWINDOW_INDEX index : kWindowAtlases) {
        if (const WindowInfo* row = paths->getWindowInfoByID(index); row && row->hasAtlas()) {
            _pictures.add(row->getImgPath());
        }
    }
    if (const WindowInfo* row = paths->getWindowInfoByID(EWINDOW_INDEX_MAIN)) {
        _pictures.add(row->getImgPath());
    }
    for (EWINDOW_INDEX index : kWindowAtlases) {
        if (const WindowInfo* row = paths->getWindowInfoByID(index)) {
            for (auto& font : eng::ui::LayoutReader::fontsOf(row->getUIPath())) {
                // Each entry of _fonts becomes a piece of its own, so a font and size shared by
                // several windows is listed once.
                if (std::find(_fonts.begin(), _fonts.end(), font) == _fonts.end()) {
                    _fonts.push_back(std::move(font));
                }
            }
        }
    }
    for (const WindowRecipes::SkeletonPlacement& skeleton : kTitleSkeletons) {
        for (const std::string& page : eng::Atlas::pagePicturesOf(skeleton.atlas)) {
            _pictures.add(page);
        }
    }
}

void TitlePreloader::loadSkeleton(std::size_t index) {
    const WindowRecipes::SkeletonPlacement& skeleton = kTitleSkeletons[index];
    // The shared data is kept in _skeletons so that it stays alive as long as this preloader does;
    // a skeleton that fails to load is passed over.
    if (auto data = eng::SkeletonDataCache::getInstance()->getSkeletonData(skeleton.json, skeleton.atlas,
                                                                           kTitleSkeletonScale)) {
        _skeletons.push_back(std::move(data));
    }
}

// A spare of the size and format of that step's atlas, beside those the earlier entries of the list made.
void TitlePreloader::reserveStepAtlasSpare(std::size_t spare) {
    const EWINDOW_INDEX window = kStepAtlasSpares[spare];
    // Counts how often this window occurs up to and including this entry, since reserveSpares
    // takes a total rather than an increment. In a list A, B, A the entries ask for 1, 1 and 2
    // spares.
    const auto count = static_cast<std::size_t>(
        std::count(std::begin(kStepAtlasSpares), std::begin(kStepAtlasSpares) + spare + 1, window));
    const WindowInfo* row = WindowsPathTbl::getInstance()->getWindowInfoByID(window);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::vector<std::uint8_t> bytes;
    if (!row || !row->hasAtlas() ||
        !files->getDataFromFile(files->fullPathForFilename(row->getImgPath()), bytes)) {
        return;
    }
    // Only the header is needed, for the size and the alpha channel that selects the format; no
    // rows are decoded here.
    eng::PngRowReader header(std::move(bytes), row->getImgPath());
    if (header.begin()) {
        eng::Texture2D::reserveSpares(header.hasAlpha() ? eng::Texture2D::PixelFormat::RGBA8888
                                                        : eng::Texture2D::PixelFormat::RGB888,
                                      header.width(), header.height(), count);
    }
}

// Spread over separate calls: the program is fetched, then a node using it joins the stage, and
// the next piece takes it away, leaving it there between the two calls. With a null stage the node
// is made but not attached.
void TitlePreloader::rehearseBoard(std::size_t piece, eng::Node* stage) {
    if (piece == 0) {
        GraphicsBoard::ProgramOf(EGraphicsBoardMode::Color);
    } else if (piece == 1) {
        _rehearsal = GraphicsBoard::CreateShaderRehearsal(EGraphicsBoardMode::Color);
        if (_rehearsal && stage) {
            stage->addChild(_rehearsal.get());
        }
    } else if (_rehearsal) {
        _rehearsal->removeFromParent();
        _rehearsal = nullptr;
    }
}

bool TitlePreloader::loadNext(eng::Node* stage) {
    if (!_picturesQueued) {
        queuePictures();
    }
    // Computed after queuePictures because the number of fonts is known only then. With 3 fonts,
    // pieces 5 to 7 are fonts and the spares start at 8.
    const std::size_t firstSpare = kAtlasesAndSkeletons + _fonts.size();
    const std::size_t firstRehearsal = firstSpare + std::size(kStepAtlasSpares);
    const std::size_t pieces = firstRehearsal + kRehearsalPieces;
    if (_next >= pieces) {
        return false;
    }
    // While pictures remain, the call ends here and _next stays put; otherwise the atlas and
    // skeleton pieces would have to read their pictures whole.
    if (_pictures.work(kBudgetMilliseconds)) {
        return true;
    }
    if (_next == 0) {
        loadWindowAtlases();
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_MAIN);
    } else if (_next < kAtlasesAndSkeletons) {
        loadSkeleton(_next - 1);
    } else if (_next < firstSpare) {
        // The cache keeps the glyph atlas: a window's first text is not made in its frame.
        const auto& [file, size] = _fonts[_next - kAtlasesAndSkeletons];
        eng::FontAtlasCache::getInstance()->getFontAtlas(file, size);
    } else if (_next < firstRehearsal) {
        reserveStepAtlasSpare(_next - firstSpare);
    } else {
        rehearseBoard(_next - firstRehearsal, stage);
    }
    // A piece counts as done even if its load failed, so nothing is retried. The call that does
    // the last piece already returns false.
    ++_next;
    return _next < pieces;
}
