/*
 * Drives a drawing board through its brush, eraser, stamp and clear calls and judges the result by
 * pixels. The fixture puts two small pictures in the frame cache, then makes a board of 400 by 120
 * points and adds it to the scene, so each test starts with a fresh one. Checks read the drawing
 * texture back, or render the node to see how it appears on screen. Split strokes and the slow
 * clear advance by frames, so their tests have to step the driver between checks.
 */
#include "Component/GraphicsBoard.hpp"

#include "Component/GraphicsBoardTool.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/platform/FileUtils.hpp"
#include "engine/render/GLProgramState.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SpriteFrame.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"
#include "support/Pictures.hpp"

#include <vector>

namespace {

// Leaves room for the longest stroke in the tests, which starts at x = 20 and ends at 270.
constexpr int kBoardWidth = 400;
constexpr int kBoardHeight = 120;
const eng::Color4B kRed(255, 0, 0, 255);
const eng::Color4B kGreen(0, 255, 0, 255);
// The opacity is 180 so that the eraser test can tell a full erase from one in proportion to
// opacity, which would leave an alpha of 75.
const eng::Color4B kBite(255, 0, 0, 180);

// A picture in the frame cache: the top half in one colour, the bottom half in the other.
void addTwoColourFrame(const std::string& name, int width, int height, const eng::Color4B& top,
                       const eng::Color4B& bottom) {
    std::vector<eng::Color4B> pixels(static_cast<std::size_t>(width * height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Rows are filled from row 0 down the picture: at a height of 12, rows 0 to 5 take the
            // top colour and 6 to 11 the bottom one. An odd height gives its extra row to the
            // bottom.
            pixels[static_cast<std::size_t>(row * width + column)] = row < height / 2 ? top : bottom;
        }
    }
    eng::Texture2D* texture = eng::Texture2D::createWithData(
        pixels.data(), eng::Texture2D::PixelFormat::RGBA8888, width, height, true);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(
        eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, width, height)), name);
}

class GraphicsBoardTest : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Both frames must be in the cache before anything asks for them by name.
        addTwoColourFrame("brush.png", 10, 10, kRed, kRed);
        addTwoColourFrame("stamp.png", 20, 12, kRed, kGreen);
        board = GraphicsBoard::Create(eng::Rect(30, 40, kBoardWidth, kBoardHeight), "brush.png", kBite);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use board
        // without checking it.
        ASSERT_NE(board, nullptr);
        // With the anchor at the corner, the board's position is that of its lower left corner,
        // which the click test counts on.
        board->setAnchorPoint(eng::Vec2::ZERO);
        scene->addChild(board);
    }

    // The drawing texture read back, board point (x, y) in column x, row y.
    eng::Color4B drawn(int x, int y) const { return board->render_texture()->newImage(true)->getPixel(x, y); }
    // Each call reads the whole texture back, so a scan over many pixels should take one image and
    // loop over that, as the click test does.
    bool covered(int x, int y) const { return drawn(x, y).a > 0; }

    // The scene holds the board as its child; this pointer owns nothing.
    GraphicsBoard* board = nullptr;
};

TEST_F(GraphicsBoardTest, StartsTransparentOverAnOpaqueBlackBaseOfTheRectanglesSize) {
    EXPECT_EQ(board->render_texture()->getTexture()->getPixelsWide(), kBoardWidth);
    EXPECT_EQ(board->render_texture()->getTexture()->getPixelsHigh(), kBoardHeight);
    EXPECT_EQ(drawn(5, 5), eng::Color4B(0, 0, 0, 0));
    // Erased or never drawn, the board shows what lies behind it, not its black base.
    const eng::Image* shown = test::renderNode(board, kBoardWidth, kBoardHeight, eng::Color4F(0, 0, 1, 1));
    EXPECT_EQ(test::pixelAt(shown, 50, 50), eng::Color4B(0, 0, 255, 255));
}

// A stroke of up to a hundred points waits for no frame; a longer one takes a frame per hundred
// begun, so 250 points take 3.
struct IntelligentCase {
    const char* name;
    float length;
    int frames; // until nothing waits
};

// A stroke along row 60 from x = 20: after f frames it reaches 20 + 100 f (at once up to 100).
TEST_F(GraphicsBoardTest, SplitStrokesDrawOnePieceOfAHundredPointsAFrame) {
    const IntelligentCase cases[] = {
        {"under one point", 0.5f, 0},
        {"a hundred at once", 100.0f, 0},
        {"two hundred in two", 200.0f, 2},
        {"two hundred and fifty in three", 250.0f, 3},
    };
    constexpr float kStartX = 20.0f;
    constexpr float kRow = 60.0f;
    for (const IntelligentCase& c : cases) {
        SCOPED_TRACE(c.name);
        board->ClearRenderTexture();
        board->BrushMoveIntelligent({kStartX, kRow}, {kStartX + c.length, kRow});
        // Frame 0 is the state right after the call, before any step, so a split stroke is
        // expected to have drawn nothing yet.
        for (int frame = 0; frame <= c.frames; ++frame) {
            // For 250 points the tip stands at 0, 100, 200 and 250 over frames 0 to 3.
            const float reached = c.frames == 0 ? c.length : std::min(100.0f * frame, c.length);
            EXPECT_EQ(board->IsBrushIntelligentDone(), frame == c.frames) << "frame " << frame;
            // The brush is 10 points wide and reaches 5 past the tip, so the probes keep 10 points
            // away on either side. With 100 points drawn, x = 110 must be covered and x = 130 must
            // not.
            if (reached >= 10.0f) {
                EXPECT_TRUE(covered(static_cast<int>(kStartX + reached - 10.0f), kRow)) << "frame " << frame;
            } else {
                EXPECT_FALSE(covered(static_cast<int>(kStartX), kRow));
            }
            if (reached < c.length) {
                EXPECT_FALSE(covered(static_cast<int>(kStartX + reached + 10.0f), kRow)) << "frame " << frame;
            }
            driver.step();
        }
    }
}

TEST_F(GraphicsBoardTest, StrokeShorterThanOneStepStampsNothing) {
    board->BrushMove({50, 50}, {52, 50}); // one step is 0.3 x the brush's height of 10
    EXPECT_FALSE(covered(50, 50));
    // Three points are exactly one step, so the limit itself already stamps. The shorter stroke
    // left nothing behind, so no clear is needed in between.
    board->BrushMove({50, 50}, {53, 50});
    EXPECT_TRUE(covered(50, 50));
}

TEST_F(GraphicsBoardTest, ZeroLengthBiteErasesADotOfThreeTenthsOfTheBrushWidthWhateverItsOpacity) {
    // Clearing first leaves the board opaque, which gives the bite something to take away and
    // makes 255 the value of an untouched pixel.
    board->SetEraser(nullptr, /* clearFirst = */ true);
    board->BrushMoveByDrawnode({100, 60}, {100, 60});
    // The brush is 10 points wide and 180 opaque: radius 3, erased fully.
    for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {0, -2}, {-2, 1}}) {
        EXPECT_EQ(drawn(100 + dx, 60 + dy).a, 0) << dx << "," << dy;
    }
    // Distances from the centre decide the samples: the farthest erased one, (-2, 1), is about 2.2
    // away, while these start at 4. The rim at 3 is left out, since rasterising decides those
    // pixels.
    for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{4, 0}, {0, 4}, {-3, 3}}) {
        EXPECT_EQ(drawn(100 + dx, 60 + dy).a, 255) << dx << "," << dy;
    }
    EXPECT_EQ(board->graphics_sprite()->getColor(), eng::Color3B(255, 0, 0));
}

// The offset is 4 points because the picture is 12 high: from the centre, each half extends 6
// points, and the negated offset lands in the bottom half.
struct StampCase {
    float rotation;       // degrees clockwise
    eng::Vec2 towardsTop; // where the picture's top half lies on screen, from its centre
};

TEST_F(GraphicsBoardTest, StampedPictureShowsUprightTurnedClockwiseAndReadsBackAtItsPoint) {
    const StampCase cases[] = {
        {0.0f, {0, 4}},
        {90.0f, {4, 0}},
        {180.0f, {0, -4}},
        {-90.0f, {-4, 0}},
    };
    constexpr int kX = 120;
    constexpr int kY = 70;
    for (const StampCase& c : cases) {
        SCOPED_TRACE(c.rotation);
        board->ClearRenderTexture();
        board->SetBrush(eng::Sprite::createWithSpriteFrameName("stamp.png"),
                        eng::Color4B(255, 255, 255, 255));
        board->BrushPicture({kX, kY}, 1.0f, c.rotation);
        const int topX = kX + static_cast<int>(c.towardsTop.x);
        const int topY = kY + static_cast<int>(c.towardsTop.y);
        const int bottomX = kX - static_cast<int>(c.towardsTop.x);
        const int bottomY = kY - static_cast<int>(c.towardsTop.y);
        EXPECT_EQ(drawn(topX, topY), kRed);
        EXPECT_EQ(drawn(bottomX, bottomY), kGreen);
        // The texture and the rendered node must agree; if either were upside down, red and green
        // would trade places in it.
        const eng::Image* shown = test::renderNode(board, kBoardWidth, kBoardHeight);
        EXPECT_EQ(test::pixelAt(shown, topX, topY), kRed);
        EXPECT_EQ(test::pixelAt(shown, bottomX, bottomY), kGreen);
        // The picture's corners lie about 11.7 points from its centre, so 30 points away is clear
        // of it at any rotation.
        EXPECT_EQ(test::pixelAt(shown, kX + 30, kY), eng::Color4B(0, 0, 0, 0));
    }
}

TEST_F(GraphicsBoardTest, ScaledStampCoversItsScaledSize) {
    board->SetBrush(eng::Sprite::createWithSpriteFrameName("stamp.png"), eng::Color4B(255, 255, 255, 255));
    board->BrushPicture({100, 60}, 2.0f, 0.0f);
    // The picture is 20 points wide, so at scale 2 it reaches 20 to the left of its centre: 18 is
    // inside and 22 outside.
    EXPECT_TRUE(covered(100 - 18, 60));
    EXPECT_FALSE(covered(100 - 22, 60));
}

TEST_F(GraphicsBoardTest, ClickStampsOnlyInsideTheBoardsRectangleInItsParent) {
    board->setPosition(30, 40);
    // Clicks are given in the parent's coordinates: (40, 50) less the board's position (30, 40) is
    // board point (10, 10).
    board->BrushClick({40, 50});
    EXPECT_TRUE(covered(10, 10));
    board->ClearRenderTexture();
    // The board spans x from 30 and y from 40 to 160, so this click falls to its left and the next
    // one, at y = 165, above it.
    board->BrushClick({20, 50});
    board->BrushClick({40, 40 + kBoardHeight + 5});
    const eng::Image* picture = board->render_texture()->newImage(true);
    // Pixels are four bytes with alpha last, so the scan starts at 3 and steps by 4. It covers the
    // whole picture because a stray stamp could land anywhere.
    for (std::size_t i = 3; i < picture->getData().size(); i += 4) {
        ASSERT_EQ(picture->getData()[i], 0) << "pixel " << i / 4;
    }
}

TEST_F(GraphicsBoardTest, DrawingWithoutABrushIsLoggedAndDrawsNothing) {
    eng::Sprite* base = eng::Sprite::createWithSpriteFrameName("stamp.png");
    using Init = bool (GraphicsBoard::*)(eng::Sprite*, eng::Sprite*, EGraphicsBoardMode, const eng::Color4B&);
    // The cast picks one overload of InitWithFile, and the null sprite is what leaves this board
    // without a brush. No parent retains the board, so it lives only until the autorelease pool is
    // drained, and the test steps no frames.
    GraphicsBoard* bare = eng::makeAutoreleased<GraphicsBoard>(
        static_cast<Init>(&GraphicsBoard::InitWithFile), base, nullptr, EGraphicsBoardMode::Color, kRed);
    ASSERT_NE(bare, nullptr);
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"BrushPicture",
         [&] {
             bare->BrushPicture({5, 5});
         }},
        {"BrushMove",
         [&] {
             bare->BrushMove({1, 1}, {15, 1});
         }},
        {"BrushMoveIntelligent",
         [&] {
             bare->BrushMoveIntelligent({1, 1}, {15, 1});
         }},
        {"BrushMoveByDrawnode",
         [&] {
             bare->BrushMoveByDrawnode({5, 5}, {5, 5});
         }},
        {"BrushClick",
         [&] {
             bare->BrushClick({5, 5});
         }},
    };
    for (const auto& [name, operation] : operations) {
        // A new capture for each operation keeps an earlier operation's line from satisfying the
        // check.
        test::LogCapture log;
        operation();
        EXPECT_TRUE(log.contains({"GraphicsBoard.cpp function:", name, " line:"})) << name;
    }
    EXPECT_EQ(bare->render_texture()->newImage(true)->getPixel(5, 5).a, 0);
}

TEST_F(GraphicsBoardTest, SlowClearFadesTheDrawingOutOverTwoSeconds) {
    board->SetEraser(nullptr, /* clearFirst = */ true);
    board->ClearRenderTextureSlowly();
    driver.step();
    const int afterOneFrame = drawn(200, 60).a;
    // One frame of 120 takes about 2 off an alpha of 255. The lower bound rules out clearing at
    // once, and the upper one shows that the fade has begun.
    EXPECT_GT(afterOneFrame, 240);
    EXPECT_LT(afterOneFrame, 255);
    driver.step(120);
    EXPECT_EQ(drawn(200, 60).a, 0);
}

// Drawn ahead to have the driver prepare the display sprite's drawing, it must be drawn as that sprite
// is and leave what lies under it as it was, whatever that is.
TEST_F(GraphicsBoardTest, ShaderRehearsalDrawsAsTheDisplaySpriteAndAddsNothing) {
    eng::Sprite* rehearsal = GraphicsBoard::CreateShaderRehearsal(EGraphicsBoardMode::Color);
    ASSERT_NE(rehearsal, nullptr);
    EXPECT_EQ(rehearsal->getGLProgramState()->getGLProgram(),
              board->native_sprite()->getGLProgramState()->getGLProgram());
    EXPECT_EQ(rehearsal->getBlendFunc(), board->native_sprite()->getBlendFunc());
    rehearsal->setAnchorPoint(eng::Vec2::ZERO);
    rehearsal->setScale(4.0f);
    // Several backgrounds are needed because each can hide a change: added light does not show on
    // white, and darkening does not show on transparent black.
    const eng::Color4F backgrounds[] = {
        {0.2f, 0.6f, 1.0f, 1.0f}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0.5f, 0, 0, 0.5f}};
    for (const eng::Color4F& background : backgrounds) {
        const eng::Image* shown = test::renderNode(rehearsal, 12, 12, background);
        // An empty node rendered over the same background gives the expected pixels, so rounding
        // the colour to bytes affects both sides alike.
        const eng::Image* bare = test::renderNode(eng::Node::create(), 12, 12, background);
        for (int at : {0, 5, 11}) {
            EXPECT_EQ(test::pixelAt(shown, at, at), test::pixelAt(bare, at, at))
                << background.r << " at " << at;
        }
    }
}

TEST_F(GraphicsBoardTest, SavedPictureLandsInTheWritableFolder) {
    board->BrushMoveByDrawnode({10, 10}, {10, 10});
    board->SaveBlendTex();
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(eng::FileUtils::getInstance()->getWritablePath() +
                                                           "cc.png"));
}

TEST_F(GraphicsBoardTest, ToolPutsBackTheLastSnapshot) {
    GraphicsBoardTool* tool = GraphicsBoardTool::Create(board);
    ASSERT_NE(tool, nullptr);
    // No snapshot has been pushed yet, so this pop must leave the board fit for the drawing that
    // follows.
    tool->PopRender();
    board->BrushMoveByDrawnode({50, 50}, {50, 50});
    // The snapshot holds the dot at x = 50 but not the later one at 150, so putting it back keeps
    // the first and drops the second.
    tool->PushRender();
    board->BrushMoveByDrawnode({150, 50}, {150, 50});
    tool->PopRender();
    EXPECT_TRUE(covered(50, 50));
    EXPECT_FALSE(covered(150, 50));
    // The pop uses up the only snapshot.
    EXPECT_TRUE(tool->render_sprites().empty());
    EXPECT_EQ(tool->CountDrawRate(), 0);
}

} // namespace
