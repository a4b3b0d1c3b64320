#pragma once

#include "engine/base/Vec2.hpp"

#include <string>

// The kind of a decoration piece: a list entry's tag divided by 100.
enum EDECORATIVE_TYPE {
    // Back pieces stand at a fixed place behind the others and cannot be touched; one at a time.
    EDECORATIVE_TYPE_BACK_FIRST = 6,
    EDECORATIVE_TYPE_BACK_SECOND = 7,
    // Free pieces are dragged, scaled and turned, and fall off outside the cup.
    EDECORATIVE_TYPE_FREE = 8,
    EDECORATIVE_TYPE_FREE_OTHER = 9,
    // A free piece whose fall is announced to the window.
    EDECORATIVE_TYPE_CARD = 10,
};

// The record of one placed piece, as the straw, photo and eating steps rebuild it: its picture,
// its place in the milkshake picture's space (points), scale, rotation (degrees clockwise) and
// z-order among the milkshake picture's children. Owned by the decoration manager.
class DecorativeInfo {
public:
    virtual ~DecorativeInfo() = default;

    virtual EDECORATIVE_TYPE getDecorativeType() const { return DecorativeType; }
    virtual void setDecorativeType(EDECORATIVE_TYPE type) { DecorativeType = type; }
    virtual std::string getImgName() const { return ImgName; }
    virtual void setImgName(const std::string& name) { ImgName = name; }
    virtual eng::Vec2 getPos() const { return Pos; }
    virtual void setPos(const eng::Vec2& pos) { Pos = pos; }
    virtual float getfScale() const { return fScale; }
    virtual void setfScale(float scale) { fScale = scale; }
    virtual float getfRotate() const { return fRotate; }
    virtual void setfRotate(float degrees) { fRotate = degrees; }
    virtual int getnOrder() const { return nOrder; }
    virtual void setnOrder(int order) { nOrder = order; }
    virtual int getnColorTag() const { return nColorTag; }
    virtual void setnColorTag(int tag) { nColorTag = tag; }

private:
    EDECORATIVE_TYPE DecorativeType = EDECORATIVE_TYPE_FREE;
    std::string ImgName;
    eng::Vec2 Pos;
    float fScale = 1.0f;
    float fRotate = 0.0f;
    int nOrder = 0;
    int nColorTag = 0;
};
