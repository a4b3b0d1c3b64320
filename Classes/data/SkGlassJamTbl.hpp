#pragma once

#include "data/TblRows.hpp"
#include "vex/Singleton.hpp"

#include <rapidjson/document.h>
#include <string>

// One jam jar: its skeleton files, the names of its six animations ("null" where it has none)
// and the three pieces its fruit is cut into.
class SkGlassJamInfo {
public:
    explicit SkGlassJamInfo(const rapidjson::Value& row);
    virtual ~SkGlassJamInfo() = default;

    virtual int getID() const { return _id; }
    virtual int getSoundID() const { return _soundID; }
    virtual std::string getJsonName() const { return _jsonName; }
    virtual std::string getAtlasName() const { return _atlasName; }
    virtual std::string getAniIdleEmpty() const { return _aniIdleEmpty; }
    virtual std::string getAniIdleFull() const { return _aniIdleFull; }
    virtual std::string getAniHangEmpty() const { return _aniHangEmpty; }
    virtual std::string getAniHangFull() const { return _aniHangFull; }
    virtual std::string getAniPour() const { return _aniPour; }
    virtual std::string getAniGrowUp() const { return _aniGrowUp; }
    virtual std::string getCutImgLeft() const { return _cutImgLeft; }
    virtual std::string getCutImgMid() const { return _cutImgMid; }
    virtual std::string getCutImgRight() const { return _cutImgRight; }

private:
    int _id;
    int _soundID;
    std::string _jsonName;
    std::string _atlasName;
    std::string _aniIdleEmpty;
    std::string _aniIdleFull;
    std::string _aniHangEmpty;
    std::string _aniHangFull;
    std::string _aniPour;
    std::string _aniGrowUp;
    std::string _cutImgLeft;
    std::string _cutImgMid;
    std::string _cutImgRight;
};

// The jam jars of "Config/SkGlassJam.json", by jam type.
class SkGlassJamTbl : public vex::Singleton<SkGlassJamTbl> {
public:
    static constexpr const char* kFile = "Config/SkGlassJam.json";
    // The jars on the shelf are the types 1..kJarCount.
    static constexpr int kJarCount = 8;

    void loadTbl();
    void clearTbl();
    // Borrowed from the table until it is cleared or loaded again; null when there is no row.
    SkGlassJamInfo* getGlassJamInfoByID(int type) const;

private:
    TblRows<SkGlassJamInfo> _rows;
};
