#pragma once

#include <string>
#include <utility>

namespace eng {

enum class AttachmentType { Region, BoundingBox, Mesh, Path, Point, Clipping };

// Something a slot shows: a picture, a mesh or a hit outline. Attachments belong to the skeleton
// data and are shared by every skeleton made from it.
class Attachment {
public:
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    AttachmentType getType() const { return _type; }
    const std::string& getName() const { return _name; }

protected:
    Attachment(AttachmentType type, std::string name) : _type(type), _name(std::move(name)) {}

private:
    AttachmentType _type;
    std::string _name;
};

} // namespace eng
