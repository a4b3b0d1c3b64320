#pragma once

#include "data/TblRows.hpp"
#include "vex/Singleton.hpp"

#include <rapidjson/document.h>
#include <string>

// One ingredient: its skeleton files, the names of its animations ("null" where it has none)
// and where it stands over the bowl.
class SkMaterialInfo {
public:
    explicit SkMaterialInfo(const rapidjson::Value& row);
    virtual ~SkMaterialInfo() = default;

    virtual int getID() const { return _id; }
    virtual int getSoundID() const { return _soundID; }
    virtual std::string getJsonName() const { return _jsonName; }
    virtual std::string getAtlasName() const { return _atlasName; }
    virtual std::string getAniIdle() const { return _aniIdle; }
    virtual std::string getAniTakeUp() const { return _aniTakeUp; }
    virtual std::string getAniPour() const { return _aniPour; }
    virtual std::string getAniRemindTakeUp() const { return _aniRemindTakeUp; }
    virtual std::string getAniRemindPour() const { return _aniRemindPour; }
    virtual std::string getAniRemindOnBowl() const { return _aniRemindOnBowl; }
    virtual std::string getAniEffectTakeUp() const { return _aniEffectTakeUp; }
    virtual std::string getAniEffectPutDown() const { return _aniEffectPutDown; }
    virtual std::string getAniEffectOnBowl() const { return _aniEffectOnBowl; }
    // In the window layout's coordinates, points.
    virtual int getOnBowlPosX() const { return _onBowlPosX; }
    virtual int getOnBowlPosY() const { return _onBowlPosY; }

private:
    int _id;
    int _soundID;
    std::string _jsonName;
    std::string _atlasName;
    std::string _aniIdle;
    std::string _aniTakeUp;
    std::string _aniPour;
    std::string _aniRemindTakeUp;
    std::string _aniRemindPour;
    std::string _aniRemindOnBowl;
    std::string _aniEffectTakeUp;
    std::string _aniEffectPutDown;
    std::string _aniEffectOnBowl;
    int _onBowlPosX;
    int _onBowlPosY;
};

// The ingredients of "Config/SkMaterial.json", by ingredient type.
class SkMaterialTbl : public vex::Singleton<SkMaterialTbl> {
public:
    static constexpr const char* kFile = "Config/SkMaterial.json";

    void loadTbl();
    void clearTbl();
    // Borrowed from the table until it is cleared or loaded again; null when there is no row.
    SkMaterialInfo* getMaterialInfoByID(int type) const;

private:
    TblRows<SkMaterialInfo> _rows;
};
