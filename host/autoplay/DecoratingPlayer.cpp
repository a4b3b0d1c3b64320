/*
 * Decorates the drink as a small phase machine: each turn runs one phase, which plans at most one
 * gesture and sets the next phase. A piece goes from Category through Scroll and Entry to Place,
 * and perhaps Ring, before the next category is picked. The size of the manager's piece list,
 * noted before an entry is tapped, is how the later phases tell whether that tap made a piece.
 * When no pieces are left to make, Finish waits for the rings and presses Next.
 */
#include "autoplay/DecoratingPlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/ListView.hpp"
#include "props/Decorative.hpp"
#include "windows/decoration/DecorativeManager.hpp"
#include "windows/decoration/DecorativeWindow.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by the category drawn in pickCategory, so it needs a name for each of the kCategoryCount
// slots.
constexpr const char* kCategoryButtons[DecorativeWindow::kCategoryCount] = {
    "Button_Icecream", "Button_Cream", "Button_Fruit", "Button_Chocolate", "Button_Candy"};
// An entry's tag divided by this gives its kind, the remainder being dropped: tag 305 is kind 3.
constexpr int kKindDivisor = 100;

const std::vector<Decorative*>& pieces() {
    return DecorativeManager::getInstance()->getDecoratives();
}

// Whether the entry makes a piece and shows whole in its list.
bool isWholeMaker(const eng::ui::Widget& entry, const eng::ui::ListView& list) {
    const int kind = entry.getTag() / kKindDivisor;
    if (kind < EDECORATIVE_TYPE_BACK_FIRST || kind > EDECORATIVE_TYPE_CARD || !entry.isVisible()) {
        return false;
    }
    const eng::Size size = entry.getContentSize();
    // Both side edges must lie within the list, compared in world space, since a half-scrolled
    // entry could have its centre outside the part that shows.
    const eng::Vec2 left = entry.convertToWorldSpace({0.0f, size.height / 2.0f});
    const eng::Vec2 right = entry.convertToWorldSpace({size.width, size.height / 2.0f});
    const eng::Vec2 listLeft = list.convertToWorldSpace(eng::Vec2::ZERO);
    const eng::Vec2 listRight = list.convertToWorldSpace({list.getContentSize().width, 0.0f});
    return left.x >= listLeft.x && right.x <= listRight.x;
}

} // namespace

int DecoratingPlayer::windowType() const {
    return EWINDOW_TYPE_DECORATIVE;
}

void DecoratingPlayer::play(AutoplayTurn& turn) {
    const auto* window = dynamic_cast<const DecorativeWindow*>(GameLook::shownWindow(windowType()));
    if (!window) {
        turn.waitFor("the decorating window");
        return;
    }
    if (_piecesLeft < 0) {
        // Drawn once, as -1 stands for not yet drawn: 2 plus a draw of 0 to 2 gives 2, 3 or 4
        // pieces.
        _piecesLeft = kFewestPieces + turn.choose(kMostPieces - kFewestPieces + 1);
    }
    switch (_phase) {
    case Phase::Category:
        pickCategory(turn);
        break;
    case Phase::Scroll:
        scroll(turn, *window);
        break;
    case Phase::Entry:
        pickEntry(turn, *window);
        break;
    case Phase::Place:
        place(turn, *window);
        break;
    case Phase::Ring:
        turnRing(turn);
        break;
    case Phase::Finish:
        finish(turn);
        break;
    }
}

void DecoratingPlayer::pickCategory(AutoplayTurn& turn) {
    if (_piecesLeft == 0) {
        _phase = Phase::Finish;
        return;
    }
    // If the button is not found the phase stays, and the next turn draws a category afresh.
    const std::optional<eng::Vec2> button =
        GameLook::widgetCentre(windowType(), kCategoryButtons[turn.choose(DecorativeWindow::kCategoryCount)]);
    if (!button) {
        turn.waitFor("the category buttons");
        return;
    }
    turn.tap(*button);
    _phase = Phase::Scroll;
}

void DecoratingPlayer::scroll(AutoplayTurn& turn, const DecorativeWindow& window) {
    // Set before anything else, so the list is scrolled at most once per category pick, and a
    // skipped scroll still moves on.
    _phase = Phase::Entry;
    const eng::ui::Widget* right = GameLook::shownWidget(&window, "Button_Right");
    const int frames = turn.choose(kLongestScrollFrames + 1);
    // The draw runs from 0 to 40 and only 21 or more holds the arrow, so nearly half the picks
    // scroll, and none by a hold too short to matter.
    if (right && right->isTouchEnabled() && frames > kLongestScrollFrames / 2) {
        // Holding the arrow scrolls the list while the finger stays.
        const eng::Vec2 arrow = GameLook::centreOf(*right);
        turn.stroke(arrow, {{arrow, frames}});
    }
}

void DecoratingPlayer::pickEntry(AutoplayTurn& turn, const DecorativeWindow& window) {
    const eng::ui::ListView* list = window.getCurListView();
    std::vector<const eng::ui::Widget*> entries;
    // A missing list counts as an empty one and leads to the same way out below.
    for (const eng::ui::Widget* entry : list ? list->getItems() : std::vector<eng::ui::Widget*>{}) {
        if (isWholeMaker(*entry, *list)) {
            entries.push_back(entry);
        }
    }
    if (entries.empty()) {
        // Nothing whole to take here: another category.
        _phase = Phase::Category;
        return;
    }
    // Must be noted before the tap: newPiece() compares the list with this size, and a later count
    // would already include the new piece.
    _piecesBefore = pieces().size();
    turn.tap(GameLook::centreOf(*entries[turn.choose(static_cast<int>(entries.size()))]));
    _phase = Phase::Place;
}

Decorative* DecoratingPlayer::newPiece() const {
    // New pieces are taken to be at the end of the list. If the list is back to its old size,
    // there is none to place or turn.
    return pieces().size() > _piecesBefore ? pieces().back() : nullptr;
}

void DecoratingPlayer::place(AutoplayTurn& turn, const DecorativeWindow& window) {
    // Counted off whether or not a piece was made, so taps that make nothing cannot keep the
    // phases going round for ever.
    --_piecesLeft;
    // The default for the early return below; only a piece that is really dragged goes on to its
    // ring.
    _phase = Phase::Category;
    Decorative* piece = newPiece();
    const eng::ui::ImageView* milkshake = window.getMilkshake();
    if (!piece || !milkshake || !piece->getImgDec() || !piece->getImgDec()->isTouchEnabled() ||
        window.getZones().empty()) {
        // A back piece stands where it is made.
        return;
    }
    // The highest zone is the top of the drink, where a child puts the pieces; the lower ones
    // lie behind the cup's glass.
    const std::vector<eng::Rect>& zones = window.getZones();
    const eng::Rect& zone =
        *std::max_element(zones.begin(), zones.end(),
                          [](const eng::Rect& a, const eng::Rect& b) { return a.getMaxY() < b.getMaxY(); });
    // The zone is in the milkshake's own space, so the point is converted to the world. It falls
    // 20 to 80% across the zone and 30 to 80% up it, away from the edges.
    const eng::Vec2 target =
        milkshake->convertToWorldSpace({zone.origin.x + zone.size.width * turn.chooseBetween(0.2f, 0.8f),
                                        zone.origin.y + zone.size.height * turn.chooseBetween(0.3f, 0.8f)});
    const eng::Vec2 from = GameLook::centreOf(*piece->getImgDec());
    const eng::Vec2 at = milkshake->convertToWorldSpace(piece->getPosition());
    // The finger moves by the distance the piece has to travel, as the picture's centre need not
    // be the piece's position: from a piece at (300, 200) to a target at (350, 500), a grab at
    // (310, 220) ends at (360, 520).
    turn.drag(from, from + (target - at), kPlaceFrames);
    _phase = Phase::Ring;
}

void DecoratingPlayer::turnRing(AutoplayTurn& turn) {
    _phase = Phase::Category;
    Decorative* piece = newPiece();
    // Half of the pieces are left as they were placed.
    if (!piece || turn.choose(2) == 0) {
        return;
    }
    const eng::ui::ImageView* ring = piece->getImgChangeArea();
    const eng::ui::ImageView* picture = piece->getImgDec();
    if (!ring || !ring->isVisible() || !picture) {
        return;
    }
    const eng::Vec2 centre = GameLook::centreOf(*picture);
    // Between the picture's top and the ring's, so the ring and not the picture takes it.
    const float reach =
        (GameLook::centreOf(*ring).y + ring->getContentSize().height * piece->getScale() / 2.0f - centre.y +
         picture->getContentSize().height * piece->getScale() / 2.0f) /
        2.0f;
    const eng::Vec2 grab = centre + eng::Vec2(0.0f, reach);
    // The estimate may still miss the ring or land on the picture, which would drag the piece
    // instead of turning it, so such a grab is dropped.
    if (!ring->hitTest(grab) || picture->hitTest(grab)) {
        return;
    }
    // The finger goes round the piece (turning it) and away or in (scaling it).
    const float grow = turn.chooseBetween(kLeastGrowth, kMostGrowth);
    const float sweep = turn.chooseBetween(-kWidestSweep, kWidestSweep);
    std::vector<GesturePlan::Leg> legs;
    for (int leg = 1; leg <= kRingLegs; ++leg) {
        const float t = static_cast<float>(leg) / static_cast<float>(kRingLegs);
        // Angle and radius change evenly from leg to leg, starting straight up at the grab point.
        // With a reach of 80 and a growth of 1.2, the radius goes 84, 88, 92, 96; a positive sweep
        // turns clockwise.
        const float angle = kUpwards - sweep * t;
        const float radius = reach * (1.0f + (grow - 1.0f) * t);
        legs.push_back({centre + eng::Vec2(std::cos(angle), std::sin(angle)) * radius, kRingLegFrames});
    }
    turn.stroke(grab, legs);
}

void DecoratingPlayer::finish(AutoplayTurn& turn) {
    // Visible rings would be in the picture, and one showing on any piece holds back both the
    // picture and Next.
    for (const Decorative* piece : pieces()) {
        if (piece->getImgChange() && piece->getImgChange()->isVisible()) {
            turn.waitFor("the rings to hide");
            return;
        }
    }
    // Asked before _next.play(), so the request is already in place on the turn that taps Next.
    if (_next.ready()) {
        turn.picture();
    }
    _next.play(turn);
}
