/*
 * Drives decoration pieces with simulated touches and checks dragging, falling, and the ring that
 * scales and turns a piece. Touch points are written in the milkshake's space and turned into
 * world points by the helpers, each of which also runs one frame. A new piece enters the manager's
 * list by itself, and that list outlives a test, so TearDown empties it. The messages that pieces
 * post are counted by the fixture, and tests compare counts before and after an action.
 */
#include "data/Player.hpp"
#include "engine/base/RefTracker.hpp"
#include "engine/events/NotificationCenter.hpp"
#include "engine/ui/ImageView.hpp"
#include "props/Decorative.hpp"
#include "support/GameFixture.hpp"
#include "windows/decoration/DecorativeManager.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr const char* kPicture = "UI/Decorative/Pieces/cherry.png"; // 100 x 100 points
// With a corner at (0, 0) local and world points would be equal, and a mix-up of the two would go
// unnoticed.
const eng::Vec2 kMilkshakeCorner{170, 345};
// The centre of the piece: its 100 x 100 picture covers x 100..200 and y 180..280, so the ring
// point below lies 40 above its top edge.
const eng::Vec2 kPieceAt{150, 230};
// A point of the ring above the picture, in the milkshake's space.
const eng::Vec2 kRingGrab{150, 320};

// Pieces on a milkshake picture whose lower-left corner is not the world origin, with the
// messages they post counted.
class DecorativeTest : public test::GameFixture {
protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_INDEX_DECORATIVE);
        milkshake = eng::ui::ImageView::create();
        // Puts the anchor in the lower-left corner, so the position set below is that corner.
        milkshake->setAnchorPoint(eng::Vec2::ZERO);
        milkshake->setContentSize({300, 460});
        milkshake->setPosition(kMilkshakeCorner);
        scene->addChild(milkshake);
        eng::NotificationCenter::getInstance()->addObserver(this, Decorative::kTouchEndMessage,
                                                            [this](eng::Ref*) { ++touchEnds; });
        eng::NotificationCenter::getInstance()->addObserver(this, Decorative::kCardFallDownMessage,
                                                            [this](eng::Ref*) { ++cardFalls; });
    }
    void TearDown() override {
        // The observers go first: their callbacks write to this fixture's counters, and clearing
        // the pieces may still post messages. The manager and the player are shared by all tests,
        // so both are emptied before the base class ends the game.
        eng::NotificationCenter::getInstance()->removeAllObservers(this);
        DecorativeManager::getInstance()->clearAllDec();
        Player::getInstance()->clearAllDecInfo();
        test::GameFixture::TearDown();
    }

    Decorative* make(EDECORATIVE_TYPE kind, const std::vector<eng::Rect>& zones = {},
                     eng::Vec2 at = kPieceAt) {
        // The piece belongs to the milkshake once added; callers that need it after its removal
        // have to hold it themselves.
        Decorative* piece = Decorative::create(kPicture, kind);
        milkshake->addChild(piece, 101);
        piece->setVecRectCheckCollision(zones);
        piece->setPosition(at);
        return piece;
    }
    // For example, the ring point (150, 320) becomes (320, 665) in the world.
    eng::Vec2 world(eng::Vec2 local) const { return milkshake->convertToWorldSpace(local); }
    void down(eng::Vec2 local) {
        driver.touchDown(world(local));
        // The frame lets the touch be handled before the test looks at the result. It counts
        // towards the timings in the tests.
        driver.step();
    }
    void move(eng::Vec2 local) {
        driver.touchMove(world(local));
        driver.step();
    }
    void up(eng::Vec2 local) {
        driver.touchUp(world(local));
        driver.step();
    }
    static bool ringShown(const Decorative* piece) { return piece->getImgChange()->isVisible(); }
    static bool listed(const Decorative* piece) {
        const auto& pieces = DecorativeManager::getInstance()->getDecoratives();
        // Compares addresses only, so it can also be asked about a piece that no longer exists.
        return std::find(pieces.begin(), pieces.end(), piece) != pieces.end();
    }

    eng::ui::ImageView* milkshake = nullptr;
    int touchEnds = 0;
    int cardFalls = 0;
};

TEST_F(DecorativeTest, ANewFreePieceShowsItsRingAndHidesTheOthers) {
    Decorative* first = make(EDECORATIVE_TYPE_FREE);
    EXPECT_TRUE(ringShown(first));
    EXPECT_TRUE(first->getImgChangeArea()->isVisible());
    // Creating a piece is enough to take the ring away from the one before it.
    Decorative* second = make(EDECORATIVE_TYPE_CARD);
    EXPECT_FALSE(ringShown(first));
    EXPECT_FALSE(first->getImgChangeArea()->isVisible());
    EXPECT_TRUE(ringShown(second));
    EXPECT_EQ(DecorativeManager::getInstance()->getDecoratives(), (std::vector<Decorative*>{first, second}));
}

TEST_F(DecorativeTest, TheRingHidesTwoSecondsAfterItsLastUseAndSaysSoOnEveryHide) {
    Decorative* piece = make(EDECORATIVE_TYPE_FREE);
    // Taken after the creation, so that only the messages of the hides below are counted.
    const int before = touchEnds;
    // 115 frames are about 1.92 s and 125 about 2.08 s, one on each side of the two seconds.
    driver.step(115);
    EXPECT_TRUE(ringShown(piece));
    driver.step(10);
    EXPECT_FALSE(ringShown(piece));
    EXPECT_EQ(touchEnds, before + 1);
    piece->hideImgChange(); // already hidden: said again
    EXPECT_EQ(touchEnds, before + 2);

    // A ring gesture holds the countdown; it runs again from the release.
    piece->showImgChange();
    down(kRingGrab);
    // Three seconds, longer than the whole countdown, with the finger resting on the ring.
    driver.step(180);
    EXPECT_TRUE(ringShown(piece));
    up(kRingGrab);
    driver.step(115);
    EXPECT_TRUE(ringShown(piece));
    driver.step(10);
    EXPECT_FALSE(ringShown(piece));
}

TEST_F(DecorativeTest, BackPiecesTakeNoTouches) {
    Decorative* back = make(EDECORATIVE_TYPE_BACK_SECOND);
    EXPECT_FALSE(ringShown(back));
    const std::size_t mark = audio->mark();
    down(kPieceAt);
    move(kPieceAt + eng::Vec2(40, 0));
    EXPECT_FALSE(back->getIsTouching());
    up(kPieceAt + eng::Vec2(40, 0));
    EXPECT_EQ(back->getPosition(), kPieceAt);
    // Not even the press sound is played, so the touch is refused at its start and not only when
    // it moves.
    EXPECT_EQ(played(mark, "effect_button"), 0u);
}

TEST_F(DecorativeTest, DraggingFollowsTheFingerAndHidesEveryRingUntilTheRelease) {
    Decorative* other = make(EDECORATIVE_TYPE_FREE, {}, {60, 60});
    Decorative* piece = make(EDECORATIVE_TYPE_FREE_OTHER);
    // Creating the second piece has hidden this ring; it is shown again so that the press has
    // something to hide.
    other->showImgChange();
    const std::size_t mark = audio->mark();
    down(kPieceAt);
    EXPECT_EQ(played(mark, "effect_button"), 1u);
    EXPECT_TRUE(piece->getIsTouching());
    EXPECT_TRUE(DecorativeManager::getInstance()->DecorativeIsTouching());
    EXPECT_FALSE(ringShown(other));
    EXPECT_TRUE(ringShown(piece)); // in its busy look, the ring area off
    EXPECT_FALSE(piece->getImgChangeArea()->isVisible());
    move(kPieceAt + eng::Vec2(30, -20));
    move(kPieceAt + eng::Vec2(50, 10));
    // Both offsets are counted from the starting place, so the piece follows the finger's position
    // and the steps do not add up to (80, -10).
    EXPECT_EQ(piece->getPosition(), kPieceAt + eng::Vec2(50, 10));
    up(kPieceAt + eng::Vec2(50, 10));
    EXPECT_FALSE(piece->getIsTouching());
    EXPECT_TRUE(ringShown(piece));
    EXPECT_TRUE(piece->getImgChangeArea()->isVisible());
}

struct ZoneCase {
    const char* name;
    std::vector<eng::Rect> zones;
    bool falls;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const ZoneCase& c, std::ostream* out) {
    *out << c.name;
}

class DecorativeZones : public DecorativeTest, public ::testing::WithParamInterface<ZoneCase> {};

// The piece is dragged by (100, 0): its box then spans x 200..300, y 180..280.
TEST_P(DecorativeZones, APieceFallsOnlyWhenItsBoxTouchesNoZone) {
    const ZoneCase& c = GetParam();
    Decorative* piece = make(EDECORATIVE_TYPE_FREE, c.zones);
    down(kPieceAt);
    move(kPieceAt + eng::Vec2(100, 0));
    // Read before the release: a piece that falls ends its drag during the move itself.
    EXPECT_EQ(piece->getIsTouching(), !c.falls);
    up(kPieceAt + eng::Vec2(100, 0));
    // A fall lasts 36 frames, so 40 are enough for the piece to have left the list. It may be
    // destroyed by then, and only its address is used below.
    driver.step(40);
    EXPECT_EQ(listed(piece), !c.falls);
}

// The limits are inclusive: a zone ending at x 200 meets the box's left edge and holds the piece,
// while one ending at 199 lets it fall. The same goes for y, where the box starts at 180 and the
// zone below ends at 179. One touched zone out of several is enough, and an empty list switches
// falling off.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecorativeZones,
    ::testing::Values(ZoneCase{"NoZones", {}, false}, ZoneCase{"Inside", {eng::Rect(0, 0, 300, 460)}, false},
                      ZoneCase{"TouchingAnEdge", {eng::Rect(0, 0, 200, 460)}, false},
                      ZoneCase{"TouchingACorner", {eng::Rect(300, 280, 50, 50)}, false},
                      ZoneCase{"OneOfTwo", {eng::Rect(0, 0, 50, 50), eng::Rect(250, 250, 10, 10)}, false},
                      ZoneCase{"Outside", {eng::Rect(0, 0, 199, 460)}, true},
                      ZoneCase{"Below", {eng::Rect(0, 0, 300, 179)}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(DecorativeTest, AFallSoundsDropsAndFadesForAlmostASecondThenThePieceLeaves) {
    // Dragged by 180, the box starts at x 280, well past the zone's end at 220.
    const std::vector<eng::Rect> zones{eng::Rect(0, 0, 220, 460)};
    for (EDECORATIVE_TYPE kind :
         {EDECORATIVE_TYPE_FREE, EDECORATIVE_TYPE_FREE_OTHER, EDECORATIVE_TYPE_CARD}) {
        // Keeps the piece alive after the list and the milkshake have let go of it, so it can
        // still be read at the end of the round.
        eng::RefPtr<Decorative> piece(make(kind, zones));
        const int cards = cardFalls;
        const std::size_t mark = audio->mark();
        down(kPieceAt);
        // Taken after the press, so that only messages caused by the move are counted.
        const int ends = touchEnds;
        move(kPieceAt + eng::Vec2(180, 0));
        EXPECT_EQ(played(mark, "effect_ornamentfall"), 1u) << kind;
        EXPECT_EQ(cardFalls - cards, kind == EDECORATIVE_TYPE_CARD ? 1 : 0) << kind;
        // The drag ends with the fall: nothing is being dragged and the window hears of it.
        EXPECT_FALSE(piece->getIsTouching()) << kind;
        EXPECT_FALSE(DecorativeManager::getInstance()->DecorativeIsTouching()) << kind;
        EXPECT_EQ(touchEnds - ends, 1) << kind;
        EXPECT_FALSE(ringShown(piece.get())) << kind;
        driver.step(17); // with the frame of the move, 0.3 s: half way down, half faded
        // 18 frames of 1/60 s are 0.3 s, half of a fall that takes 0.6 s and covers 800 points.
        EXPECT_NEAR(piece->getPositionY(), kPieceAt.y - 400, 1e-3f) << kind;
        EXPECT_NEAR(piece->getOpacity(), 128, 1) << kind;
        EXPECT_TRUE(listed(piece.get())) << kind;
        // Lifting the finger during the fall does not stop it; the piece is gone after the frames
        // below.
        up(kPieceAt + eng::Vec2(180, 0));
        driver.step(18);
        EXPECT_FALSE(listed(piece.get())) << kind;
        EXPECT_EQ(piece->getParent(), nullptr) << kind;
    }
}

TEST_F(DecorativeTest, TheRingScalesUpToTwiceAndDownFreelyAboveAFloor) {
    Decorative* piece = make(EDECORATIVE_TYPE_FREE);
    down(kRingGrab);
    move(kPieceAt + eng::Vec2(0, 80)); // the first move ever only marks the point
    EXPECT_EQ(piece->getScale(), 1.0f);
    EXPECT_EQ(piece->getRotation(), 0.0f);
    move(kPieceAt + eng::Vec2(0, 120));
    // Each move multiplies the scale by the new distance from the centre over the previous one:
    // 120 / 80 gives 1.5.
    EXPECT_FLOAT_EQ(piece->getScale(), 1.5f);
    move(kPieceAt + eng::Vec2(0, 400));
    // 1.5 * 400 / 120 would be 5, so the limit holds it at 2. The distance of 400 is remembered
    // all the same, which is why going back to 200 halves the scale to 1.
    EXPECT_FLOAT_EQ(piece->getScale(), Decorative::kMaxScale);
    move(kPieceAt + eng::Vec2(0, 200));
    EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);
    move(kPieceAt + eng::Vec2(0, 20));
    EXPECT_FLOAT_EQ(piece->getScale(), 0.1f);
    move(kPieceAt); // on the centre: the next step would divide by nothing
    move(kPieceAt + eng::Vec2(0, 1));
    // The previous distance is 0 here, so no ratio can be formed and the scale rests on its floor.
    EXPECT_FLOAT_EQ(piece->getScale(), Decorative::kMinScale);
    move(kPieceAt + eng::Vec2(0, 30));
    // The floor has to be above zero: a scale of 0 would stay 0 whatever it was multiplied by.
    EXPECT_GT(piece->getScale(), Decorative::kMinScale); // and it can grow again
    EXPECT_FALSE(std::isnan(piece->getRotation()));
    up(kPieceAt + eng::Vec2(0, 30));
}

TEST_F(DecorativeTest, ASecondGestureIsMeasuredFromTheLastPointOfTheFirst) {
    Decorative* piece = make(EDECORATIVE_TYPE_FREE);
    down(kRingGrab);
    move(kPieceAt + eng::Vec2(0, 90));
    move(kPieceAt + eng::Vec2(90, 0)); // a quarter turn to the right: clockwise
    const float turned = piece->getRotation();
    // The rotation grows by 100 for each radian, not by degrees: a quarter turn is about 1.5708
    // radians and gives 157.08.
    EXPECT_NEAR(turned, 90.0f / 180.0f * 3.14159265f * 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);
    up(kPieceAt + eng::Vec2(90, 0));

    // Grabbed on the other side, the first move already scales and turns from (90, 0).
    const eng::Vec2 grab = kPieceAt + eng::Vec2(-90, 0);
    down(grab);
    // The previous point is still (90, 0), so this move is not used up as a marker. The distance
    // falls from 90 to 63.64, a ratio of 0.7071, and the angle from the upward axis goes from a
    // half to a quarter of pi, a step of 78.54.
    move(kPieceAt + eng::Vec2(-45, 45));
    EXPECT_NEAR(piece->getScale(), std::sqrt(2.0f) / 2.0f * 45.0f / 90.0f * 2.0f, 1e-4f);
    // Only the size of the turn is checked here; its direction depends on the quadrant and the
    // gesture, which the table of turns below covers.
    EXPECT_NEAR(std::fabs(piece->getRotation() - turned), 3.14159265f / 4.0f * 100.0f, 0.01f);
    up(kPieceAt + eng::Vec2(-45, 45));
}

struct TurnCase {
    const char* name;
    eng::Vec2 last; // the previous point, from the piece's centre
    eng::Vec2 now;  // the new point, from the piece's centre; its quadrant, with d = now - last
    float turn;     // +1 clockwise, -1 counter-clockwise
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

class DecorativeTurns : public DecorativeTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(DecorativeTurns, TheTurnFollowsTheQuadrantAndTheGesture) {
    const TurnCase& c = GetParam();
    Decorative* piece = make(EDECORATIVE_TYPE_FREE);
    down(kRingGrab);
    // The first move only sets the previous point; the second is the one that turns the piece.
    move(kPieceAt + c.last);
    move(kPieceAt + c.now);
    // Angles are measured from the upward axis and taken without sign, so left and right mirror
    // each other. For (80, 10) to (110, 30) they are 1.4464 and 1.3045, a step of 0.1419, and the
    // expected rotation is +14.19.
    const float step =
        std::fabs(std::fabs(std::atan2(c.last.x, c.last.y)) - std::fabs(std::atan2(c.now.x, c.now.y)));
    EXPECT_NEAR(piece->getRotation(), c.turn * step * 100.0f, 1e-3f);
    up(kPieceAt + c.now);
}

// Quadrants of `now`: 0 right-up, 1 left-up, 2 left-down, 3 right-down. Gestures of d: 0 right-up,
// 1 right-down, 2 left-up, 3 left-down.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecorativeTurns,
    ::testing::Values(TurnCase{"Q0G0Flat", {80, 10}, {110, 30}, +1}, // d (30, 20): d.x >= d.y
                      TurnCase{"Q0G0Steep", {80, 10}, {90, 50}, -1}, // d (10, 40): d.x < d.y
                      TurnCase{"Q0G1", {30, 90}, {70, 50}, +1}, TurnCase{"Q0G2", {90, 30}, {50, 70}, -1},
                      TurnCase{"Q0G3Steep", {100, 90}, {50, 70}, -1}, // d (-50, -20): d.x < d.y
                      TurnCase{"Q0G3Flat", {90, 100}, {70, 50}, +1},  // d (-20, -50)
                      TurnCase{"Q1G0", {-90, 30}, {-50, 70}, +1},
                      TurnCase{"Q1G1Steep", {-70, 90}, {-50, 40}, +1},    // d (20, -50): d.x >= d.y
                      TurnCase{"Q1G1Flat", {-90, 70}, {-40, 50}, +1},     // d (50, -20)
                      TurnCase{"Q1G1Straight", {-60, 90}, {-60, 40}, -1}, // d.x = 0
                      TurnCase{"Q1G2Steep", {-40, 40}, {-50, 90}, +1},    // d (-10, 50): -d.x < d.y
                      TurnCase{"Q1G2Flat", {-40, 50}, {-90, 70}, -1},     // d (-50, 20): -d.x > d.y
                      TurnCase{"Q1G3", {-50, 90}, {-90, 40}, -1},
                      TurnCase{"Q2G0Flat", {-90, -70}, {-40, -50}, -1},  // d (50, 20): d.x >= d.y
                      TurnCase{"Q2G0Steep", {-70, -90}, {-50, -40}, +1}, // d (20, 50)
                      TurnCase{"Q2G1", {-70, -40}, {-40, -80}, -1},
                      TurnCase{"Q2G2", {-40, -80}, {-80, -40}, +1},
                      TurnCase{"Q2G3Flat", {-50, -40}, {-70, -90}, -1},  // d (-20, -50): d.x >= d.y
                      TurnCase{"Q2G3Steep", {-40, -50}, {-90, -70}, +1}, // d (-50, -20)
                      TurnCase{"Q3G0", {40, -80}, {80, -40}, -1},
                      TurnCase{"Q3G1Flat", {40, -50}, {90, -70}, -1},     // d (50, -20): d.x >= d.y
                      TurnCase{"Q3G1Straight", {60, -40}, {60, -90}, +1}, // d.x = 0
                      TurnCase{"Q3G2Steep", {90, -90}, {80, -40}, -1},    // d (-10, 50): -d.x < d.y
                      TurnCase{"Q3G2Flat", {90, -70}, {40, -50}, +1},     // d (-50, 20): -d.x > d.y
                      TurnCase{"Q3G3", {80, -40}, {40, -80}, +1}),
    [](const auto& info) { return info.param.name; });

} // namespace

TEST_F(DecorativeTest, APiecePushedAgainIsListedOnceAndClearedOnce) {
    Decorative* piece = make(EDECORATIVE_TYPE_FREE);
    // The piece is already listed from its creation, so this second push has to leave the list as
    // it is.
    DecorativeManager::getInstance()->push(piece);
    EXPECT_EQ(DecorativeManager::getInstance()->getDecoratives().size(), 1u);
    // The frame releases the reference left over from the creation; while it was held, the count
    // could not drop because of the clearing.
    driver.step(); // only the milkshake holds the piece now
    const std::size_t before = eng::RefTracker::liveCount();
    DecorativeManager::getInstance()->clearAllDec();
    EXPECT_TRUE(DecorativeManager::getInstance()->getDecoratives().empty());
    // A lower count shows that clearing also takes the piece out of the milkshake, whose reference
    // would otherwise keep it alive.
    EXPECT_LT(eng::RefTracker::liveCount(), before);
}
