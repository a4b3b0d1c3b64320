/*
 * Plays the jam shelf one decision per call of play, with the flags as its memory. A full jar is
 * tapped and its pour waited out; with none full, an empty jar is picked and the question answered
 * Yes. The flags are tested from the latest stage back, so an answer outranks a pick and a pick
 * outranks a pour. After the pour the same pick and answer path serves a second jar, or Next is
 * pressed. Jars and their touch points are looked up afresh on each call, so no jar pointer is
 * kept between calls.
 */
#include "autoplay/JamFlavourPlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "autoplay/OutlinePoint.hpp"
#include "data/Player.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "props/SkGlassJamManager.hpp"
#include "windows/MessageBoxWindow.hpp"
#include "windows/jam/SelectJamFlavorWindow.hpp"

#include <vector>

namespace {

SkGlassJamManager* jars() {
    return SkGlassJamManager::getInstance();
}

// The jars on the shelf in the state, in type order.
std::vector<SkGlassJamBase*> shelvedJars(int state) {
    std::vector<SkGlassJamBase*> found;
    for (const auto& [type, jar] : jars()->getSkGlassMap()) {
        if (jar->getParent() && jar->getSkGlassJamState() == state) {
            found.push_back(jar.get());
        }
    }
    return found;
}

// Where a touch finds this jar, while it takes touches.
std::optional<eng::Vec2> touchPoint(const SkGlassJamBase& jar) {
    if (!jar.getEnableTouch() || !jar.getAni()) {
        return std::nullopt;
    }
    // Lying inside the outline is not enough: the manager may name another jar at that point, so a
    // point counts only when the manager's own hit test names this one.
    for (const eng::Vec2& point : OutlinePoint::onScreen(*jar.getAni(), jar.getSkTouchPoly().getPolygon())) {
        if (jars()->checkTouchSkGlassJam(point) == &jar) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace

// The shelf is read once here, so the step keeps its name after the full jar's state changes.
JamFlavourPlayer::JamFlavourPlayer() : _pouring(!shelvedJars(ESKGLASSJAM_STATE_FULL).empty()) {}

int JamFlavourPlayer::windowType() const {
    return EWINDOW_TYPE_SELECT_JAM_FLAVOR;
}

void JamFlavourPlayer::play(AutoplayTurn& turn) {
    const auto* window = dynamic_cast<const SelectJamFlavorWindow*>(GameLook::shownWindow(windowType()));
    if (!window) {
        turn.waitFor("the jam flavour window");
        return;
    }
    if (_answered) {
        turn.waitFor("Yes to open the jam ingredients");
    } else if (_picked) {
        answerYes(turn);
    } else if (_pouredAt >= 0) {
        afterPour(turn, *window);
    } else if (const std::vector<SkGlassJamBase*> full = shelvedJars(ESKGLASSJAM_STATE_FULL); !full.empty()) {
        pour(turn, *full.front());
    } else {
        pickJar(turn, 0);
    }
}

void JamFlavourPlayer::pickJar(AutoplayTurn& turn, int exceptTag) {
    std::vector<SkGlassJamBase*> choices;
    for (SkGlassJamBase* jar : shelvedJars(ESKGLASSJAM_STATE_EMPTY)) {
        // A jar away from its initial position is passed over until it is back there.
        if (jar->getTag() != exceptTag && jar->getPosition() == jar->getInitPos() && touchPoint(*jar)) {
            choices.push_back(jar);
        }
    }
    if (choices.empty()) {
        turn.waitFor("an empty jar on the shelf to take touches");
        return;
    }
    // The draw comes only when a tap will follow, so calls that merely wait use up no choice. Each
    // candidate had a touch point earlier in this same call, which is what allows the dereference.
    turn.tap(*touchPoint(*choices[turn.choose(static_cast<int>(choices.size()))]));
    _picked = true;
}

void JamFlavourPlayer::answerYes(AutoplayTurn& turn) {
    MessageBoxWindow* box = GameLook::shownMessageBox();
    const eng::ui::Widget* yes = box ? GameLook::shownWidget(box, "Button_Yes") : nullptr;
    if (!yes || !yes->isTouchEnabled()) {
        turn.waitFor("the question about the jar to take touches");
        return;
    }
    // On a pouring visit the picture comes from afterPour instead.
    if (!_pouring) {
        turn.picture();
    }
    turn.tap(GameLook::centreOf(*yes));
    _answered = true;
}

void JamFlavourPlayer::pour(AutoplayTurn& turn, const SkGlassJamBase& jar) {
    const std::optional<eng::Vec2> point = touchPoint(jar);
    if (!point) {
        turn.waitFor("the full jar to finish growing");
        return;
    }
    turn.tap(*point);
    // Any value from 0 up sends play to afterPour; a tap at frame 200 holds it there until frame
    // 270.
    _pouredAt = turn.framesInStep();
}

void JamFlavourPlayer::afterPour(AutoplayTurn& turn, const SelectJamFlavorWindow& window) {
    if (turn.framesInStep() < _pouredAt + kPourPictureFrames) {
        turn.waitFor("the jam to run over the drink");
        return;
    }
    turn.picture();
    const eng::ui::Widget* next = GameLook::shownWidget(&window, "Button_Next");
    if (!next) {
        turn.waitFor("Next after the pour");
        return;
    }
    // Decided once, so that later calls waiting for a jar or for Next cannot draw a different
    // answer.
    if (!_decided) {
        _decided = true;
        // One jam poured so far leaves room for a second.
        _another = Player::getInstance()->getSelectPerMakeJamFlaverTag() == 0 && turn.choose(2) == 1;
    }
    // Once this pick succeeds, _picked takes play to answerYes and afterPour is not entered again.
    if (_another) {
        pickJar(turn, Player::getInstance()->getSelectMakeJamFlaverTag());
        return;
    }
    _next.play(turn);
}
