/*
 * Plays the eating window by choosing one action per call from what the window shows and from
 * flags kept between calls. The branches are tested from the end of the step backwards: well-done,
 * drinking, straw, starting tap, bites, retry. Bite points are worked out from the decorations'
 * stamps, kept in a list and tapped through a cursor. A retry empties that list, so the next bite
 * plans the whole drink again.
 */
#include "autoplay/EatingPlayer.hpp"

#include "WindowType.hpp"
#include "autoplay/GameLook.hpp"
#include "data/Player.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "windows/decoration/DecorativeInfo.hpp"
#include "windows/serving/EatWindow.hpp"

#include <algorithm>
#include <cmath>

namespace {

// A piece's stamp on the eating boards, as a circle round its middle on the screen.
struct Stamp {
    eng::Vec2 centre;
    float radius;
};

// The radius is half the picture's diagonal, so the circle covers the picture however it is
// turned. A picture not in the texture cache counts as 80 by 80, which at scale 1 gives a radius
// of about 56.6.
std::vector<Stamp> stampsOf(const eng::ui::Widget& milkshake) {
    std::vector<Stamp> stamps;
    for (const DecorativeInfo* record : Player::getInstance()->getVecDecInfo()) {
        const eng::Texture2D* picture =
            eng::TextureCache::getInstance()->getTextureForKey(record->getImgName());
        const eng::Size size = picture ? picture->getContentSize() : eng::Size(80.0f, 80.0f);
        const float scale = record->getfScale() * milkshake.getScale();
        stamps.push_back({milkshake.convertToWorldSpace(record->getPos()),
                          0.5f * std::hypot(size.width, size.height) * scale});
    }
    return stamps;
}

} // namespace

int EatingPlayer::windowType() const {
    return EWINDOW_TYPE_EAT;
}

std::vector<eng::Vec2> EatingPlayer::bitesOverDecorations(const EatWindow& window) {
    // The milkshake picture only places the stamps: the skeleton shows the drink.
    const eng::ui::Widget* milkshake = GameLook::widgetOf(&window, "Image_Milkshake");
    if (!milkshake) {
        return {};
    }
    const std::vector<Stamp> stamps = stampsOf(*milkshake);
    if (stamps.empty()) {
        return {};
    }
    // The box starts as a point at the first centre and the loop widens it by each radius, so the
    // list must not be empty here.
    eng::Vec2 low = stamps.front().centre;
    eng::Vec2 high = low;
    for (const Stamp& stamp : stamps) {
        low = {std::min(low.x, stamp.centre.x - stamp.radius),
               std::min(low.y, stamp.centre.y - stamp.radius)};
        high = {std::max(high.x, stamp.centre.x + stamp.radius),
                std::max(high.y, stamp.centre.y + stamp.radius)};
    }
    // Rows from the top down, as a child eats.
    std::vector<eng::Vec2> bites;
    // The grid covers the box round all stamps. One stamp of radius 45 at (100, 100) gives rows at
    // 145, 115, 85 and 55, and columns at the same four values: sixteen points.
    for (float y = high.y; y >= low.y; y -= kBiteSpacing) {
        for (float x = low.x; x <= high.x; x += kBiteSpacing) {
            const eng::Vec2 point(x, y);
            const bool onAPiece = std::any_of(stamps.begin(), stamps.end(), [&point](const Stamp& stamp) {
                // Points up to one spacing outside the circle count too, so the rim is bitten as
                // well. In a box round a circle of radius 45 the corners lie 63.6 from the centre,
                // within the 75 allowed.
                return point.distance(stamp.centre) <= stamp.radius + kBiteSpacing;
            });
            if (onAPiece && GameLook::onScreen(point)) {
                bites.push_back(point);
            }
        }
    }
    return bites;
}

void EatingPlayer::play(AutoplayTurn& turn) {
    const auto* window = dynamic_cast<const EatWindow*>(GameLook::shownWindow(windowType()));
    if (!window) {
        turn.waitFor("the eating window");
        return;
    }
    // The draw is made once and remembered; drawing on every call would use up the seed's choices
    // and could change the plan in mid-turn.
    if (!_chosen) {
        _chosen = true;
        _failFirst = turn.choose(2) == 1;
    }
    const eng::ui::Widget* board = GameLook::shownWidget(window, "Panel_draw_sth");
    const eng::ui::Widget* straw = GameLook::shownWidget(window, "Image_Sucker");
    const eng::SkeletonAnimation* wellDone = window->getWellDoneSkeleton();
    // The well-done is tested before the drinking flag because that flag stays set once the straw
    // is tapped; the other way round, the play would wait for ever.
    if (wellDone && wellDone->isVisible()) {
        finish(turn);
    } else if (_drinking) {
        turn.waitFor("the drink to be drunk");
    } else if (straw && straw->isTouchEnabled()) {
        // A drink eaten up, or one with nothing on it to eat, is drunk through the straw.
        turn.tap(GameLook::centreOf(*straw));
        _drinking = true;
    } else if (!_started) {
        // The started flag also stays set through a retry, so a retried turn gets no second
        // starting tap from here.
        startTurn(turn, board);
    } else if (window->isTurnStarted() && window->getTimeLeft() > 0.0f && board && board->isTouchEnabled()) {
        bite(turn, *window);
    } else if (!_refresh.pressed() && GameLook::shownWidget(window, "Button_Refresh")) {
        retry(turn);
    } else {
        turn.waitFor(_refresh.pressed() ? "the retried turn to end with the straw to drink"
                                        : "the turn to end");
    }
}

void EatingPlayer::startTurn(AutoplayTurn& turn, const eng::ui::Widget* board) {
    if (!board || !board->isTouchEnabled()) {
        turn.waitFor("the drink to take the tap that starts the turn");
        return;
    }
    // The tap that starts lands below the drink, where it eats nothing.
    turn.tap({GameLook::centreOf(*board).x, kStartTapY});
    _started = true;
}

void EatingPlayer::bite(AutoplayTurn& turn, const EatWindow& window) {
    if (_bites.empty()) {
        _bites = bitesOverDecorations(window);
        _bitten = 0;
    }
    // With sixteen points, a turn meant to fail taps four and then waits; with three points it
    // taps all three.
    const std::size_t planned =
        _failFirst ? std::min<std::size_t>(kBitesOfAFailedTurn, _bites.size()) : _bites.size();
    if (_bitten >= planned) {
        turn.waitFor(_failFirst ? "the turn's time to run out" : "the turn to count the drink eaten");
        return;
    }
    turn.tap(_bites[_bitten++]);
}

void EatingPlayer::retry(AutoplayTurn& turn) {
    _refresh.play(turn);
    // The plan is dropped only when the press is reported done. Until then the later calls come
    // back here, and afterwards the full list is bitten from its first point.
    if (_refresh.pressed()) {
        _failFirst = false;
        _bites.clear();
    }
}

void EatingPlayer::finish(AutoplayTurn& turn) {
    // Minus one means the well-done has not been seen yet. If it is first seen at frame 500 of the
    // step, the picture is taken at frame 650, and the play ends after it.
    if (_wellDoneAt < 0) {
        _wellDoneAt = turn.framesInStep();
    }
    if (turn.framesInStep() < _wellDoneAt + kWellDoneFrames) {
        turn.waitFor("the well-done to settle");
        return;
    }
    turn.picture();
    turn.endPlay();
}
