#pragma once

#include "engine/render/RenderTarget.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/scene/Node.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Image;
class Sprite;

// An offscreen picture nodes can be drawn into. drawNode() draws a subtree into the texture as
// the node's parent shows it: the texture's lower-left corner stands for the parent's origin (one
// texel per point). Drawing happens at once, through the director's renderer (or an offscreen
// one before the first frame). The node shows its texture upright through a child sprite
// covering its content box; it is anchored at its centre.
class RenderTexture : public Node {
public:
    // Width and height in points (= pixels); RGBA8888 or RGB565 (RGB888 falls back to RGBA8888).
    // The content starts cleared to transparent black. Autoreleased; null (logged) on failure.
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888);
    ~RenderTexture() override;
    bool initWithSize(int width, int height, Texture2D::PixelFormat format);

    void begin();
    // begin(), then fills the texture with the colour (channels 0..1).
    void beginWithClear(float r, float g, float b, float a);
    void end();
    bool isDrawing() const { return _renderer != nullptr; }
    // Fills the texture with the colour, inside or outside begin/end.
    void clear(float r, float g, float b, float a);
    // Draws the node and its visible subtree over what the texture holds; outside begin/end it
    // begins and ends by itself.
    void drawNode(Node* node);

    // The sprite that shows the texture (a child of this node, flipped so it appears upright).
    Sprite* getSprite() const { return _sprite; }
    Texture2D* getTexture() const { return _target ? _target->getTexture() : nullptr; }

    // The content read back: flipped puts the picture's top row first (the order PNG files keep);
    // otherwise rows come bottom-up as GL stores them. Premultiplied alpha (255 for RGB565).
    // Autoreleased; null (logged) on failure.
    Image* newImage(bool flipped = true);
    // The same RGBA bytes into the caller's buffer, resized to the texture's pixels: for reading
    // back often without a new picture each time. False (logged) on failure.
    bool readPixels(std::vector<std::uint8_t>& pixels, bool flipped);
    // Writes the upright picture as PNG under the writable directory (leading slashes of the name
    // are ignored), with or without alpha. False (logged) when it cannot be written.
    bool saveToFile(const std::string& filename, bool withAlpha = true);
    // The same at a full path the caller chose (a folder outside the writable directory); the
    // folder must exist.
    bool saveToFullPath(const std::string& fullPath, bool withAlpha = true);

protected:
    friend struct AutoreleaseAccess;
    RenderTexture() = default;

private:
    std::unique_ptr<RenderTarget> _target;
    Sprite* _sprite = nullptr;
    Renderer* _renderer = nullptr;
};

} // namespace eng
