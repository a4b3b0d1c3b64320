/*
 * Drives a borrowed fill bar and face picture from one running percentage. startMove resets it and
 * schedules a step per frame, update advances it and swaps the face at the thresholds, and
 * stopMove ends the run, whether called from outside or by update at the full mark. Widgets, face
 * names and the face's start position must be set before startMove. A missing widget is skipped
 * while the percentage and listeners carry on.
 */
#include "props/FaceLoadingBar.hpp"

#include "engine/particles/ParticleSystemQuad.hpp"
#include "engine/ui/ImageView.hpp"
#include "engine/ui/LoadingBar.hpp"
#include "platform/SoundManage.hpp"

namespace {

constexpr float kFullPercent = 100.0f;
constexpr const char* kStopEffectFile = "Particles/effect_jindu.plist";

void callIfSet(const std::function<void()>& listener) {
    if (listener) {
        listener();
    }
}

} // namespace

bool FaceLoadingBar::init() {
    return eng::Sprite::init();
}

void FaceLoadingBar::startMove() {
    _percent = 0.0f;
    setFill(0.0f);
    // The width is read once per run and placeFaceAt relies on it, so a bar resized or replaced
    // later needs a new startMove.
    _barWidth = _loadingBarFace ? _loadingBarFace->getContentSize().width : 0.0f;
    if (_imgFace) {
        _imgFace->setPosition(_initFacePos);
        showFace(_norFaceName);
    }
    _faceStat = EFACE_STAT_NOR;
    callIfSet(_startListener);
    scheduleUpdate();
}

void FaceLoadingBar::update(float) {
    // The step counts frames, not elapsed time: at speed scale 1 it adds 0.2, so a full run takes
    // about 500 frames.
    _percent += _moveSpeedScale * kPercentPerFrame;
    if (_percent >= kFullPercent) {
        _percent = kFullPercent;
        setFill(kFullPercent);
        placeFaceAt(kFullPercent);
        stopMove();
        return;
    }
    setFill(_percent);
    placeFaceAt(_percent);
    // At most one face change happens per frame. A step that jumps from 30 to 70 shows the middle
    // face now and the end face on the next frame, so neither listener is skipped.
    if (_percent > kMidPercent && _faceStat == EFACE_STAT_NOR) {
        showFace(_midFaceName);
        _faceStat = EFACE_STAT_MID;
        callIfSet(_stateNorListener);
    } else if (_percent > kEndPercent && _faceStat == EFACE_STAT_MID) {
        showFace(_endFaceName);
        _faceStat = EFACE_STAT_END;
        callIfSet(_stateMidListener);
    }
}

void FaceLoadingBar::stopMove() {
    // The step stops first, so that a listener may start the next run.
    unscheduleUpdate();
    SoundManage::getInstance()->stopSound();
    SoundManage::getInstance()->resumeBackgroundMusic();
    if (_imgFace) {
        // Removing the old sparkle by its tag keeps repeated stops from piling them up on the
        // face.
        _imgFace->removeChildByTag(kStopEffectTag);
        if (eng::ParticleSystemQuad* sparkle = eng::ParticleSystemQuad::create(kStopEffectFile)) {
            const eng::Size& size = _imgFace->getContentSize();
            sparkle->setPosition(size.width / 2, size.height / 2);
            _imgFace->addChild(sparkle, 1, kStopEffectTag);
        }
    }
    callIfSet(_stopMoveListener);
}

// Also overwrites the running percentage, so a run in progress continues from the new value.
void FaceLoadingBar::setPercent(float percent) {
    _percent = percent;
    setFill(percent);
    if (!_imgFace) {
        return;
    }
    _imgFace->setPosition(_initFacePos);
    if (percent < kMidPercent) {
        showFace(_norFaceName);
    } else if (percent < kEndPercent) {
        showFace(_midFaceName);
    } else {
        showFace(_endFaceName);
    }
}

float FaceLoadingBar::getPercent() const {
    return _loadingBarFace ? _loadingBarFace->getPercent() : 0.0f;
}

void FaceLoadingBar::setLoadingBarVisible(bool visible) {
    if (_loadingBarBack) {
        _loadingBarBack->setVisible(visible);
    }
}

void FaceLoadingBar::showFace(const std::string& frameName) {
    if (_imgFace) {
        _imgFace->loadTexture(frameName, eng::ui::Widget::TextureResType::PLIST);
    }
}

void FaceLoadingBar::setFill(float percent) {
    if (_loadingBarFace) {
        _loadingBarFace->setPercent(percent);
    }
}

void FaceLoadingBar::placeFaceAt(float percent) {
    if (_imgFace) {
        // With a bar 300 wide, 33 percent puts the face 99 to the right of its start x.
        _imgFace->setPositionX(_barWidth * percent / kFullPercent + _initFacePos.x);
    }
}
