#pragma once

#include "engine/render/SpriteFrame.hpp"
#include "engine/ui/Widget.hpp"

#include <string>

namespace eng::ui::detail {

// A widget picture as a sprite frame: a file (the frame a loaded atlas packs under the file's path,
// else through FileUtils and the texture cache, the whole texture) or a frame of the sprite-frame
// cache. Null when it cannot be found, logged with the
// owner's description ("ImageView 'bg'"). Autoreleased or borrowed: retain it to keep it.
SpriteFrame* findPictureFrame(const std::string& name, Widget::TextureResType type, const std::string& owner);

// A new untrimmed frame showing a part of the frame's stored picture, given in its pixels from the
// top-left corner (y down), whether or not the atlas stores it turned. Autoreleased.
SpriteFrame* framePart(const SpriteFrame* frame, const Rect& uprightPart);

// "<kind> '<name>'" for log lines.
std::string describeWidget(const char* kind, const Widget* widget);

} // namespace eng::ui::detail
