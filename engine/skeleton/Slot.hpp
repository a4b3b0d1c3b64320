#pragma once

#include "engine/base/Color.hpp"
#include "engine/skeleton/SlotData.hpp"

#include <vector>

namespace eng {

class Attachment;
class Bone;

// A slot of a live skeleton: the attachment it shows now, its tint and the deformed vertices of
// a mesh or outline, if an animation moves them.
class Slot {
public:
    // Both borrowed from the skeleton and its data.
    Slot(const SlotData& data, Bone& bone);

    const SlotData& getData() const { return *_data; }
    Bone& getBone() const { return *_bone; }

    Color4F& getColor() { return _color; }
    const Color4F& getColor() const { return _color; }
    void setColor(const Color4F& color) { _color = color; }
    // Used only when the data turns two-colour tint on.
    Color4F& getDarkColor() { return _darkColor; }
    const Color4F& getDarkColor() const { return _darkColor; }
    void setDarkColor(const Color4F& color) { _darkColor = color; }

    // Null when the slot shows nothing. Borrowed from the skeleton data.
    const Attachment* getAttachment() const { return _attachment; }
    // A different attachment drops the deform of the previous one.
    void setAttachment(const Attachment* attachment);

    // The frame of the attachment's sequence to show; -1 for its setup frame. Reset with the
    // attachment.
    int getSequenceIndex() const { return _sequenceIndex; }
    void setSequenceIndex(int index) { _sequenceIndex = index; }

    // Deformed local vertices of the attachment (empty: none); see VertexAttachment.
    std::vector<float>& getDeform() { return _deform; }
    const std::vector<float>& getDeform() const { return _deform; }

private:
    const SlotData* _data;
    Bone* _bone;
    Color4F _color;
    Color4F _darkColor;
    const Attachment* _attachment = nullptr;
    std::vector<float> _deform;
    int _sequenceIndex = -1;
};

} // namespace eng
