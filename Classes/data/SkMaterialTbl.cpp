/*
 * Turns ingredient rows into typed records, found by ingredient type. Columns are matched by name,
 * so their order in the file does not matter, while a renamed column silently reads as 0 or "".
 */
#include "data/SkMaterialTbl.hpp"

// The bowl position is read as whole numbers: 120 is kept, but 120.5 is not an int and reads as 0.
SkMaterialInfo::SkMaterialInfo(const rapidjson::Value& row)
    : _id(JsonRow::readInt(row, "ID")), _soundID(JsonRow::readInt(row, "SoundID")),
      _jsonName(JsonRow::readString(row, "JsonName")), _atlasName(JsonRow::readString(row, "AtlasName")),
      _aniIdle(JsonRow::readString(row, "AniIdle")), _aniTakeUp(JsonRow::readString(row, "AniTakeUp")),
      _aniPour(JsonRow::readString(row, "AniPour")),
      _aniRemindTakeUp(JsonRow::readString(row, "AniRemindTakeUp")),
      _aniRemindPour(JsonRow::readString(row, "AniRemindPour")),
      _aniRemindOnBowl(JsonRow::readString(row, "AniRemindOnBowl")),
      _aniEffectTakeUp(JsonRow::readString(row, "AniEffectTakeUp")),
      _aniEffectPutDown(JsonRow::readString(row, "AniEffectPutDown")),
      _aniEffectOnBowl(JsonRow::readString(row, "AniEffectOnBowl")),
      _onBowlPosX(JsonRow::readInt(row, "OnBowlPosX")), _onBowlPosY(JsonRow::readInt(row, "OnBowlPosY")) {}

void SkMaterialTbl::loadTbl() {
    _rows.load(kFile, "ID");
}

void SkMaterialTbl::clearTbl() {
    _rows.clear();
}

// The type is matched against the row's "ID" column.
SkMaterialInfo* SkMaterialTbl::getMaterialInfoByID(int type) const {
    return _rows.find(type);
}
