/*
 * Finds the sprite frame a widget draws from and cuts smaller frames out of it. A lookup tries the
 * sprite-frame cache for both kinds of name; only file names go on to the texture cache, where the
 * whole texture becomes the frame. Failed lookups are logged with the owner text and return
 * MissingPicture::frame().
 */
#include "engine/ui/PictureFrame.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/MissingContent.hpp"
#include "engine/render/MissingPicture.hpp"
#include "engine/render/SpriteFrameCache.hpp"
#include "engine/render/TextureCache.hpp"

namespace eng::ui::detail {

SpriteFrame* findPictureFrame(const std::string& name, Widget::TextureResType type,
                              const std::string& owner) {
    if (type == Widget::TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame) {
            MissingContent::note(MissingContent::Kind::SpriteFrame, name);
            log("%s: sprite frame '%s' is not in the sprite-frame cache; %s", owner.c_str(), name.c_str(),
                MissingPicture::isShown() ? "showing the missing-picture checker" : "drawing nothing");
            return MissingPicture::frame();
        }
        return frame;
    }
    // A picture file packed into a loaded sheet draws from the sheet, batched with its neighbours.
    if (SpriteFrame* packed = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        return packed;
    }
    // An empty name skips the texture cache and takes the same logged path as a file that fails to
    // load.
    Texture2D* texture = name.empty() ? nullptr : TextureCache::getInstance()->addImage(name);
    if (!texture) {
        log("%s: picture file '%s' cannot be loaded; %s", owner.c_str(), name.c_str(),
            MissingPicture::isShown() ? "showing the missing-picture checker" : "drawing nothing");
        return MissingPicture::frame();
    }
    return SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

// The part must lie inside the stored picture, as it is not clamped here. The stored size is
// upright even for a turned frame, so its height spans texture x. With stored origin (100, 50),
// size 40 x 20 and a part at (10, 5) of 8 x 6, a turned frame gives (100 + 20 - 11, 50 + 10) =
// (109, 60), an unturned one (110, 55).
SpriteFrame* framePart(const SpriteFrame* frame, const Rect& part) {
    const Rect& stored = frame->getRect();
    // A turned frame runs its upright x axis down the texture and its upright y axis leftwards.
    const Vec2 origin =
        frame->isRotated()
            ? Vec2(stored.origin.x + stored.size.height - part.getMaxY(), stored.origin.y + part.getMinX())
            : Vec2(stored.origin.x + part.getMinX(), stored.origin.y + part.getMinY());
    return SpriteFrame::createWithTexture(frame->getTexture(), Rect(origin, part.size), frame->isRotated(),
                                          Vec2::ZERO, part.size);
}

std::string describeWidget(const char* kind, const Widget* widget) {
    return std::string(kind) + " '" + widget->getName() + "'";
}

} // namespace eng::ui::detail
