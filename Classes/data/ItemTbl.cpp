/*
 * Serves item rows by id through the row store, or by tag through a scan.
 */
#include "data/ItemTbl.hpp"

ItemInfo::ItemInfo(const rapidjson::Value& row)
    : _id(JsonRow::readInt(row, "ID")), _itemTag(JsonRow::readInt(row, "Tag")),
      _imgFilePath(JsonRow::readString(row, "ImgFilePath")) {}

void ItemTbl::loadTbl() {
    _rows.load(kFile, "ID");
}

void ItemTbl::clearTbl() {
    _rows.clear();
}

ItemInfo* ItemTbl::getItemInfoByID(int id) const {
    return _rows.find(id);
}

ItemInfo* ItemTbl::getItemInfoByTag(int tag) const {
    // Rows come in id order: if ids 3 and 7 share a tag, 3 wins.
    for (const auto& [id, info] : _rows.all()) {
        if (info->getItemTag() == tag) {
            return info.get();
        }
    }
    return nullptr;
}
