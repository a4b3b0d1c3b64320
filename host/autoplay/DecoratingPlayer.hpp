#pragma once

#include "WindowType.hpp"
#include "autoplay/ButtonPress.hpp"
#include "autoplay/StepPlayer.hpp"

class Decorative;
class DecorativeWindow;

// The decorating: two to four pieces, by the seed, each from a category's list (scrolled on a
// little or not), dragged onto the drink when it is a free piece and then, or not, scaled and
// turned by its ring. With the rings hidden again the drink is pictured and Next goes on.
class DecoratingPlayer : public StepPlayer {
public:
    const char* stepName() const override { return "decorating"; }
    int windowType() const override;
    int boundFrames() const override { return 60 * 60; }
    void play(AutoplayTurn& turn) override;

private:
    enum class Phase { Category, Scroll, Entry, Place, Ring, Finish };
    static constexpr int kFewestPieces = 2;
    static constexpr int kMostPieces = 4;
    static constexpr int kLongestScrollFrames = 40;
    static constexpr int kPlaceFrames = 20;
    static constexpr int kRingLegs = 4;
    static constexpr int kRingLegFrames = 5;
    static constexpr float kLeastGrowth = 0.8f;
    static constexpr float kMostGrowth = 1.3f;
    // Radians either way round the piece.
    static constexpr float kWidestSweep = 0.75f;
    static constexpr float kUpwards = 1.5707963f;

    void pickCategory(AutoplayTurn& turn);
    void scroll(AutoplayTurn& turn, const DecorativeWindow& window);
    void pickEntry(AutoplayTurn& turn, const DecorativeWindow& window);
    void place(AutoplayTurn& turn, const DecorativeWindow& window);
    void turnRing(AutoplayTurn& turn);
    void finish(AutoplayTurn& turn);
    // The piece made by the last entry, while it is still on the drink.
    Decorative* newPiece() const;

    Phase _phase = Phase::Category;
    int _piecesLeft = -1;
    std::size_t _piecesBefore = 0;
    ButtonPress _next{EWINDOW_TYPE_DECORATIVE, "Button_Next"};
};
