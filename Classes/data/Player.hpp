#pragma once

#include "engine/platform/Device.hpp"
#include "vex/Singleton.hpp"

#include <string>
#include <vector>

class DecorativeInfo;

// What the player has chosen in the current play (cup, jam flavours, straw, placed decorations),
// so later steps can rebuild the drink; also the shake detector of the blending and pouring steps.
// Nothing of it is saved.
class Player : public vex::Singleton<Player> {
public:
    // A shake is a change of the x reading by more than this (in g) from the reference reading.
    static constexpr float kShakeThreshold = 0.9f;
    static constexpr double kNoReference = -1.0;

    Player() = default;
    ~Player() override;

    // The decoration records (borrowed; their owner is the decoration manager).
    virtual std::vector<DecorativeInfo*> getVecDecInfo() const { return _vecDecInfo; }
    virtual int getSelectGlassTag() const { return SelectGlassTag; }
    virtual void setSelectGlassTag(int tag) { SelectGlassTag = tag; }
    virtual int getSelectStirJamFlaverTag() const { return SelectStirJamFlaverTag; }
    virtual void setSelectStirJamFlaverTag(int tag) { SelectStirJamFlaverTag = tag; }
    virtual int getSelectMakeJamFlaverTag() const { return SelectMakeJamFlaverTag; }
    virtual void setSelectMakeJamFlaverTag(int tag) { SelectMakeJamFlaverTag = tag; }
    virtual int getSelectPerMakeJamFlaverTag() const { return SelectPerMakeJamFlaverTag; }
    virtual void setSelectPerMakeJamFlaverTag(int tag) { SelectPerMakeJamFlaverTag = tag; }
    virtual std::string getSuckerFileName() const { return SuckerFileName; }
    virtual void setSuckerFileName(const std::string& file) { SuckerFileName = file; }
    virtual std::string getGlassShadowImgPath() const { return GlassShadowImgPath; }
    virtual void setGlassShadowImgPath(const std::string& path) { GlassShadowImgPath = path; }
    virtual std::string getGlassMidImgPath() const { return GlassMidImgPath; }
    virtual void setGlassMidImgPath(const std::string& path) { GlassMidImgPath = path; }
    virtual std::string getGlassTopImgPath() const { return GlassTopImgPath; }
    virtual void setGlassTopImgPath(const std::string& path) { GlassTopImgPath = path; }

    static constexpr int kFirstCupTag = 401;
    static constexpr int kLastCupTag = 409;
    static constexpr const char* kCupTopPart = "_1.png";
    static constexpr const char* kCupMidPart = "_2.png";
    static constexpr const char* kCupShadowPart = "_sd.png";

    static bool isCupTag(int tag) { return tag >= kFirstCupTag && tag <= kLastCupTag; }
    // The local file of one part of the cup of a tag 401..409 (cup n = tag - 400).
    static std::string cupPicturePath(int tag, const char* part);
    // Cups 401..409: the three pictures of cup n = tag - 400; any other tag changes nothing.
    void refreshGlassImgPathByTag(int tag);
    // Borrows the records; their owner frees them at the next recording or clearAllDecInfo.
    void updateDecInfo(const std::vector<DecorativeInfo*>& records) { _vecDecInfo = records; }
    // Forgets the records and takes every piece off the milkshake.
    void clearAllDecInfo();
    // Forgets the jam flavours; the cup, straw and decorations stay.
    void resetPlayerInfo();

    // Takes the reading as the reference if there is none yet (true), else changes nothing.
    bool useAcc(const eng::Acceleration& reading);
    // Whether the reading's x differs from the reference's by more than the threshold.
    bool isShake(const eng::Acceleration& reading) const;
    // The next useAcc takes a new reference.
    void stopAcc() { _referenceTime = kNoReference; }

private:
    std::vector<DecorativeInfo*> _vecDecInfo;
    int SelectGlassTag = 0;
    int SelectStirJamFlaverTag = 0;
    int SelectMakeJamFlaverTag = 0;
    int SelectPerMakeJamFlaverTag = 0;
    std::string SuckerFileName;
    std::string GlassShadowImgPath;
    std::string GlassMidImgPath;
    std::string GlassTopImgPath;
    eng::Acceleration _reference{};
    double _referenceTime = kNoReference;
};
