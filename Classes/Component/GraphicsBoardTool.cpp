/*
 * Saves copies of a board's drawing on a stack and puts them back in reverse order. Pushing before
 * a change and popping after it undoes that change. The stack holds raw pointers, so each entry
 * carries one manual retain, which popping or clearing has to give back exactly once.
 */
#include "Component/GraphicsBoardTool.hpp"

#include "Component/BoardCheck.hpp"
#include "Component/GraphicsBoard.hpp"
#include "engine/base/MakeAutoreleased.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scene/RenderTexture.hpp"
#include "engine/scene/Sprite.hpp"

GraphicsBoardTool* GraphicsBoardTool::Create(GraphicsBoard* board) {
    return eng::makeAutoreleased<GraphicsBoardTool>(&GraphicsBoardTool::Init, board);
}

GraphicsBoardTool::~GraphicsBoardTool() {
    ClearRenders(false);
}

bool GraphicsBoardTool::Init(GraphicsBoard* board) {
    if (!BOARD_CHECK(board)) {
        return false;
    }
    ClearRenders(false);
    _board = board;
    return true;
}

void GraphicsBoardTool::PushRender() {
    eng::RenderTexture* target = _board->render_texture();
    // Each step runs only if the one before gave a result, so a failure anywhere leaves a null
    // snapshot, which is logged, and the stack unchanged.
    eng::Image* picture = target ? target->newImage(true) : nullptr;
    eng::Texture2D* texture = picture ? eng::Texture2D::createWithImage(picture) : nullptr;
    eng::Sprite* snapshot = texture ? eng::Sprite::createWithTexture(texture) : nullptr;
    if (!BOARD_CHECK(snapshot)) {
        return;
    }
    snapshot->retain();
    _renderSprites.push_back(snapshot);
}

void GraphicsBoardTool::PopRender() {
    if (_renderSprites.empty()) {
        return;
    }
    eng::Sprite* snapshot = _renderSprites.back();
    if (!BOARD_CHECK(snapshot)) {
        return;
    }
    _board->ReplaceDisplay(snapshot);
    _renderSprites.pop_back();
    // Gives back the retain from PushRender, but later than release would, so the sprite outlives
    // the draw just requested.
    snapshot->autorelease();
}

void GraphicsBoardTool::ClearRenders(bool clearBoard) {
    for (eng::Sprite* snapshot : _renderSprites) {
        snapshot->release();
    }
    _renderSprites.clear();
    if (clearBoard && _board) {
        _board->ClearRenderTexture();
    }
}
