#pragma once

#include "engine/base/Vec2.hpp"
#include "engine/scene/Sprite.hpp"

#include <functional>
#include <string>

namespace eng::ui {
class ImageView;
class LoadingBar;
} // namespace eng::ui

// Which face the bar shows.
enum EFACE_STAT : int {
    EFACE_STAT_NOR = 0, // normal, up to a third
    EFACE_STAT_MID = 1, // happy, past a third
    EFACE_STAT_END = 2, // unhappy, past two thirds
};

// A progress bar that fills by itself while a machine runs, with a face riding on the fill's
// edge that turns from normal to happy past a third and to unhappy past two thirds, telling its
// owner at each change. The widgets are the owner's, from its layout.
class FaceLoadingBar : public eng::Sprite {
public:
    static constexpr float kPercentPerFrame = 0.2f; // times the speed scale
    static constexpr float kMidPercent = 33.0f;
    static constexpr float kEndPercent = 66.0f;
    static constexpr int kStopEffectTag = 10012;

    bool init() override;

    // A run from 0 %: the normal face at its start, the start listener, then a step per frame
    // until stopMove or 100 %.
    void startMove();
    // Ends the run: the looping machine sound stops and the music comes back, a sparkle plays on
    // the face, the stop-move listener is told. The percent and face stay.
    void stopMove();
    // Fill and face for the percent, the face back at its start; the face state stays.
    void setPercent(float percent);
    float getPercent() const;
    void setLoadingBarVisible(bool visible);
    void update(float dt) override;

    void setStartListener(std::function<void()> listener) { _startListener = std::move(listener); }
    void setStopMoveListener(std::function<void()> listener) { _stopMoveListener = std::move(listener); }
    // Called when the face turns happy.
    void setStateNorListener(std::function<void()> listener) { _stateNorListener = std::move(listener); }
    // Called when the face turns unhappy.
    void setStateMidListener(std::function<void()> listener) { _stateMidListener = std::move(listener); }

    // The owner's widgets; borrowed.
    virtual eng::ui::ImageView* getLoadingBarBack() const { return _loadingBarBack; }
    virtual void setLoadingBarBack(eng::ui::ImageView* back) { _loadingBarBack = back; }
    virtual eng::ui::LoadingBar* getLoadingBarFace() const { return _loadingBarFace; }
    virtual void setLoadingBarFace(eng::ui::LoadingBar* fill) { _loadingBarFace = fill; }
    virtual eng::ui::ImageView* getImgFace() const { return _imgFace; }
    virtual void setImgFace(eng::ui::ImageView* face) { _imgFace = face; }
    virtual const eng::Vec2& getInitFacePos() const { return _initFacePos; }
    virtual void setInitFacePos(const eng::Vec2& position) { _initFacePos = position; }
    // Sprite-frame names of the three faces.
    virtual const std::string& getNorFaceName() const { return _norFaceName; }
    virtual void setNorFaceName(const std::string& name) { _norFaceName = name; }
    virtual const std::string& getMidFaceName() const { return _midFaceName; }
    virtual void setMidFaceName(const std::string& name) { _midFaceName = name; }
    virtual const std::string& getEndFaceName() const { return _endFaceName; }
    virtual void setEndFaceName(const std::string& name) { _endFaceName = name; }
    virtual EFACE_STAT getFaceStat() const { return _faceStat; }
    virtual void setFaceStat(EFACE_STAT stat) { _faceStat = stat; }
    virtual float getMoveSpeedScale() const { return _moveSpeedScale; }
    virtual void setMoveSpeedScale(float scale) { _moveSpeedScale = scale; }

private:
    void showFace(const std::string& frameName);
    void setFill(float percent);
    void placeFaceAt(float percent);

    eng::ui::ImageView* _loadingBarBack = nullptr;
    eng::ui::LoadingBar* _loadingBarFace = nullptr;
    eng::ui::ImageView* _imgFace = nullptr;
    eng::Vec2 _initFacePos;
    std::string _norFaceName;
    std::string _midFaceName;
    std::string _endFaceName;
    EFACE_STAT _faceStat = EFACE_STAT_NOR;
    float _moveSpeedScale = 1.0f;
    float _barWidth = 0.0f;
    float _percent = 0.0f;
    std::function<void()> _startListener;
    std::function<void()> _stopMoveListener;
    std::function<void()> _stateNorListener;
    std::function<void()> _stateMidListener;
};
