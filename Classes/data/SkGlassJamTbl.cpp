/*
 * Turns jam jar rows into typed records, found by jam type. The row constructor copies the fields
 * out through JsonRow, so a record does not depend on the parsed document.
 */
#include "data/SkGlassJamTbl.hpp"

// A missing column does not fail the row: it reads as 0 or "", which differs from the text "null".
SkGlassJamInfo::SkGlassJamInfo(const rapidjson::Value& row)
    : _id(JsonRow::readInt(row, "ID")), _soundID(JsonRow::readInt(row, "SoundID")),
      _jsonName(JsonRow::readString(row, "JsonName")), _atlasName(JsonRow::readString(row, "AtlasName")),
      _aniIdleEmpty(JsonRow::readString(row, "AniIdleEmpty")),
      _aniIdleFull(JsonRow::readString(row, "AniIdleFull")),
      _aniHangEmpty(JsonRow::readString(row, "AniHangEmpty")),
      _aniHangFull(JsonRow::readString(row, "AniHangFull")), _aniPour(JsonRow::readString(row, "AniPour")),
      _aniGrowUp(JsonRow::readString(row, "AniGrowUp")), _cutImgLeft(JsonRow::readString(row, "CutImgLeft")),
      _cutImgMid(JsonRow::readString(row, "CutImgMid")),
      _cutImgRight(JsonRow::readString(row, "CutImgRight")) {}

void SkGlassJamTbl::loadTbl() {
    _rows.load(kFile, "ID");
}

void SkGlassJamTbl::clearTbl() {
    _rows.clear();
}

SkGlassJamInfo* SkGlassJamTbl::getGlassJamInfoByID(int type) const {
    return _rows.find(type);
}
