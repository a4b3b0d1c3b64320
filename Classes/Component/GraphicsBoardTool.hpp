#pragma once

#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"

#include <vector>

class GraphicsBoard;

namespace eng {
class Sprite;
}

// A stack of snapshots of one drawing board's texture, to take drawing back (undo).
class GraphicsBoardTool : public eng::Ref {
public:
    // Retains the board. Autoreleased; null without a board.
    static GraphicsBoardTool* Create(GraphicsBoard* board);
    ~GraphicsBoardTool() override;

    // Empties the stack (the board is left as it is) and keeps the board.
    bool Init(GraphicsBoard* board);
    // Snapshots what the board shows now.
    void PushRender();
    // Puts the last snapshot back on the board and forgets it; nothing when the stack is empty.
    void PopRender();
    void ClearRenders(bool clearBoard);
    // The snapshots, oldest first. Borrowed.
    const std::vector<eng::Sprite*>& render_sprites() const { return _renderSprites; }
    // Nothing measures the drawing yet: always 0.
    float CountDrawRate() const { return _lastDrawRate; }
    float last_draw_rate() const { return _lastDrawRate; }

protected:
    friend struct eng::AutoreleaseAccess;
    GraphicsBoardTool() = default;

private:
    eng::RefPtr<GraphicsBoard> _board;
    std::vector<eng::Sprite*> _renderSprites;
    float _lastDrawRate = 0.0f;
};
