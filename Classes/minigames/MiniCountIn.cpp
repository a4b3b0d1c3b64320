/*
 * Plays a count-in on a given layer as timed steps, each with a sound and a picture. run only
 * keeps the time and hands each step to its caller's callbacks; showStep draws one step and keeps
 * no state, so the caller holds the step number and raises it in advance.
 */
#include "minigames/MiniCountIn.hpp"

#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/Fade.hpp"
#include "engine/actions/InstantActions.hpp"
#include "engine/actions/Repeat.hpp"
#include "engine/actions/Scale.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Sprite.hpp"

namespace {

constexpr int kZOrder = 10;
constexpr float kScale = 4.0f;
constexpr float kShrink = 0.5f;
constexpr float kFade = 0.5f;
constexpr float kLinger = 0.5f;
constexpr const char* kPictures[] = {"Minigames/Common/countdown_03.png", "Minigames/Common/countdown_02.png",
                                     "Minigames/Common/countdown_01.png",
                                     "Minigames/Common/countdown_go.png"};

} // namespace

void MiniCountIn::run(eng::Node* layer, std::function<void()> show, std::function<void()> advance) {
    // advance comes after the wait, so the fourth and last call lands 4 x 0.6 = 2.4 s after the
    // start.
    layer->runAction(eng::Repeat::create(eng::Sequence::create(eng::CallFunc::create(std::move(show)),
                                                               eng::DelayTime::create(kStepTime),
                                                               eng::CallFunc::create(std::move(advance))),
                                         kSteps));
}

void MiniCountIn::showStep(eng::Node* layer, int step, EFFECT_MUSIC music) {
    if (step < 0 || step >= kSteps) {
        return;
    }
    MiniGTools* tools = MiniGTools::getInstance();
    tools->playEffect(step == kSteps - 1 ? EFFECT_MUSIC_GO : EFFECT_MUSIC_321, false);
    if (step == 0) {
        tools->playBgMusic(music, true);
    }
    eng::Sprite* picture = eng::Sprite::create(kPictures[step]);
    if (!picture) {
        return;
    }
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    picture->setPosition(eng::Vec2(window.width / 2, window.height / 2));
    picture->setScale(kScale);
    layer->addChild(picture, kZOrder);
    // A picture lives 0.5 + 0.5 + 0.5 = 1.5 s, longer than a step, so the next one appears while
    // this one still fades; each removes itself.
    picture->runAction(eng::Sequence::create(eng::ScaleTo::create(kShrink, 1.0f), eng::FadeOut::create(kFade),
                                             eng::DelayTime::create(kLinger), eng::RemoveSelf::create()));
}
