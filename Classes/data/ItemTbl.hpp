#pragma once

#include "data/TblRows.hpp"
#include "vex/Singleton.hpp"

#include <rapidjson/document.h>
#include <string>

// One selectable item: the tag its widget carries and its picture.
class ItemInfo {
public:
    explicit ItemInfo(const rapidjson::Value& row);
    virtual ~ItemInfo() = default;

    virtual int getID() const { return _id; }
    virtual int getItemTag() const { return _itemTag; }
    virtual std::string getImgFilePath() const { return _imgFilePath; }

private:
    int _id;
    int _itemTag;
    std::string _imgFilePath;
};

// The items of "Config/Item.json".
class ItemTbl : public vex::Singleton<ItemTbl> {
public:
    static constexpr const char* kFile = "Config/Item.json";

    void loadTbl();
    void clearTbl();
    ItemInfo* getItemInfoByID(int id) const;
    // The row with the smallest id whose tag matches, or null.
    ItemInfo* getItemInfoByTag(int tag) const;

private:
    TblRows<ItemInfo> _rows;
};
