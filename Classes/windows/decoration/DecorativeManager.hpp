#pragma once

#include "vex/Singleton.hpp"
#include "windows/decoration/DecorativeInfo.hpp"

#include <memory>
#include <vector>

class Decorative;

// The pieces alive on the milkshake, in making order, and the records of the last recording.
// The pieces belong to the node tree (borrowed here; a piece leaves the list when it ends); the
// records belong to the manager and the play state borrows them.
class DecorativeManager : public vex::Singleton<DecorativeManager> {
public:
    void push(Decorative* piece);
    // Takes the piece out of the list and removes it from its parent with clean-up; a piece
    // that is not listed is logged and left alone.
    void removeByObj(Decorative* piece);
    // Removes every listed piece from its parent with clean-up and empties the list.
    void clearAllDec();
    void hideAllDecChange();
    // Whether a listed piece is being dragged.
    bool DecorativeIsTouching() const;
    // Records the live pieces (the first back piece first, the others in making order) and hands
    // the records to the play state; the previous records are freed.
    void recordDecorativeInfo();
    // Frees the records; the play state must have let go of them.
    void clearRecords();
    // A piece that ends leaves the list without being removed again.
    void forget(Decorative* piece);

    const std::vector<Decorative*>& getDecoratives() const { return _decoratives; }

private:
    std::vector<Decorative*> _decoratives;
    std::vector<std::unique_ptr<DecorativeInfo>> _records;
};
