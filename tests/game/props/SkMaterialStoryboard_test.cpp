/*
 * Plays the pouring scene through simulated touches and takes pictures at its main moments. A
 * touch on a resting ingredient picks it up; letting go either sends it home or sets it over the
 * bowl, where a further tap pours it and its callback removes it. The ingredient's own state
 * decides what a touch does, and the fixture keeps only the one being dragged and a count of
 * finished pours. A drag must therefore be followed by enough frames for the ingredient to become
 * ready before it is tapped.
 */
#include "data/SkMaterialTbl.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/base/MathConstants.hpp"
#include "engine/events/EventDispatcher.hpp"
#include "engine/events/EventListenerTouchOneByOne.hpp"
#include "engine/events/Touch.hpp"
#include "engine/scene/DrawNode.hpp"
#include "platform/SoundManage.hpp"
#include "props/SkMaterialManager.hpp"
#include "support/Storyboard.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr float kShelfY = 140;
constexpr float kGrip = 50; // above an ingredient's foot, inside every outline
const eng::Vec2 kBowl(280, 500);
constexpr float kBowlRadius = 150;

// The ingredients on a shelf under a bowl, handled as the pouring windows handle them: take
// one up, drop it on the bowl, tap it to pour; a poured one leaves.
class IngredientStoryboard : public test::StoryboardFixture {
protected:
    void SetUp() override {
        test::StoryboardFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before the layer is used.
        if (HasFatalFailure()) {
            return;
        }
        drawBowl();
        const int types[] = {ESKMATERIAL_TYPE_SUGAR, ESKMATERIAL_TYPE_WATER, ESKMATERIAL_TYPE_MILKPOWDER,
                             ESKMATERIAL_TYPE_FLOUR, ESKMATERIAL_TYPE_EGG};
        // The five feet stand 125 points apart, at x = 70, 195, 320, 445 and 570.
        float x = 70;
        for (int type : types) {
            SkMaterialBase* material = SkMaterialManager::getInstance()->getMaterial(type);
            ASSERT_NE(material, nullptr) << "type " << type;
            layer->addChild(material, 1);
            material->setPosition(x, kShelfY);
            // The home position is used twice: a missed drop glides back to it, and dragToBowl
            // works out from it where to touch.
            material->setInitPos({x, kShelfY});
            material->setInitZOrder(1);
            material->setTag(type);
            x += 125;
        }
        handleTouches();
    }

    void drawBowl() {
        auto* bowl = eng::DrawNode::create();
        std::vector<eng::Vec2> rim;
        for (int i = 0; i <= 24; ++i) {
            // Angles from pi to two pi have a sine of zero or less, so the rim is the lower half
            // of an ellipse: from (130, 500) through (280, 380) to (430, 500).
            const float angle = eng::kPi * (1 + i / 24.0f);
            rim.push_back(kBowl +
                          eng::Vec2(kBowlRadius * std::cos(angle), kBowlRadius * 0.8f * std::sin(angle)));
        }
        bowl->drawPolygon(rim.data(), rim.size(), eng::Color4F(0.66f, 0.86f, 1.0f, 1.0f), 4,
                          eng::Color4F(0.19f, 0.46f, 0.65f, 1.0f));
        layer->addChild(bowl, 0);
    }

    void handleTouches() {
        auto* touches = eng::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](eng::Touch* touch, eng::Event*) {
            return touchBegan(touch->getLocation());
        };
        // The move and end handlers use held without a check. They rely on touchBegan returning
        // true only after it has set held.
        touches->onTouchMoved = [this](eng::Touch* touch, eng::Event*) {
            held->setPosition(held->getPosition() + touch->getDelta());
        };
        touches->onTouchEnded = [this](eng::Touch*, eng::Event*) { touchEnded(); };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches,
                                                                                                   layer);
    }

    // Returns true only when a drag begins. A tap that pours and a touch on a busy ingredient both
    // return false and leave held alone.
    bool touchBegan(const eng::Vec2& location) {
        SkMaterialBase* material = SkMaterialManager::getInstance()->checkTouchSkMaterial(location);
        if (!material) {
            return false;
        }
        if (material->getSkMaterialState() == ESKMATERIAL_STATE_PLACED) {
            const int type = material->getSkMaterialType();
            // The callback takes the type instead of the actor, since the manager looks up by type
            // what it has to clear.
            material->playAniByAniIndexWithPour(eng::CallFunc::create([this, type] {
                ++poured;
                SkMaterialManager::getInstance()->clearMaterial(type);
            }));
            return false;
        }
        // An ingredient that is gliding or pouring ignores touches until its state changes.
        if (material->getSkMaterialState() != ESKMATERIAL_STATE_REST) {
            return false;
        }
        held = material;
        held->setSkMaterialState(ESKMATERIAL_STATE_HELD);
        // Above the ingredients on the shelf (1) and those already over the bowl (3) while it is
        // dragged.
        held->setLocalZOrder(5);
        held->playAniByAniIndex(ESKMATERIAL_ANI_INDEX_EFFECT_TAKE_UP, false);
        return true;
    }

    void touchEnded() {
        SkMaterialBase* material = held;
        held = nullptr;
        // Measured from the ingredient's foot, not from the finger. dragToBowl grips 50 points
        // above the foot and ends on the bowl's centre, so the foot ends 50 points below it, well
        // inside the radius of 150.
        if (material->getPosition().distance(kBowl) > kBowlRadius) {
            // The old order comes back only on arrival, so the ingredient stays in front of the
            // others on its way home.
            material->moveToInitPos(
                eng::CallFunc::create([material] { material->setLocalZOrder(material->getInitZOrder()); }));
            return;
        }
        // Keeps touches off during the glide and the reminder. The state becomes PLACED only when
        // the reminder animation has run.
        material->setSkMaterialState(ESKMATERIAL_STATE_MOVING);
        // The resting place over the bowl comes from the type's table row, wherever inside the
        // radius the ingredient was let go.
        const SkMaterialInfo* row = material->getInfo();
        material->moveToPosAndPutDown(
            eng::Vec2(static_cast<float>(row->getOnBowlPosX()), static_cast<float>(row->getOnBowlPosY())),
            eng::CallFunc::create([material] {
                material->setLocalZOrder(3);
                material->playAniByAniIndexWithRemindPour();
            }));
    }

    // Takes the ingredient up from the shelf and drags it onto the bowl in 20 frames.
    void dragToBowl(SkMaterialBase* material, const std::string& shotName) {
        const eng::Vec2 from = material->getInitPos() + eng::Vec2(0, kGrip);
        down(from.x, from.y);
        step();
        const int frames = 20;
        for (int i = 1; i <= frames; ++i) {
            // Evenly spaced points; at i = 20 the fraction is 1 and the finger is exactly on the
            // bowl's centre.
            const eng::Vec2 at = from + (kBowl - from) * (static_cast<float>(i) / frames);
            move(at.x, at.y);
            step();
            if (i == frames / 2) {
                shot(shotName);
            }
        }
        up(kBowl.x, kBowl.y);
        step();
    }

    void tap(const eng::Vec2& at) {
        down(at.x, at.y);
        step();
        up(at.x, at.y);
        step();
    }

    SkMaterialBase* held = nullptr;
    int poured = 0;
};

// Flour is set out but not poured, so the last picture should still show it on the shelf.
TEST_F(IngredientStoryboard, IngredientsAreTakenUpSetOverTheBowlAndPoured) {
    step(30);
    shot("ingredients-on-the-shelf");
    for (const auto& [type, name] :
         std::vector<std::pair<int, std::string>>{{ESKMATERIAL_TYPE_SUGAR, "sugar"},
                                                  {ESKMATERIAL_TYPE_WATER, "water"},
                                                  {ESKMATERIAL_TYPE_MILKPOWDER, "milk-powder"},
                                                  {ESKMATERIAL_TYPE_EGG, "egg"}}) {
        SkMaterialBase* material = SkMaterialManager::getInstance()->getMaterial(type);
        dragToBowl(material, name + "-taken-up");
        step(20);
        shot(name + "-over-the-bowl");
        // With the 20 frames before the picture this makes 100, room for the glide and the
        // reminder that ends in PLACED.
        step(80);
        ASSERT_EQ(material->getSkMaterialState(), ESKMATERIAL_STATE_PLACED) << name;
        tap(material->getPosition() + eng::Vec2(0, kGrip));
        ASSERT_EQ(material->getSkMaterialState(), ESKMATERIAL_STATE_POURING) << name;
        // The pour time plus the lead-in of 0.1 seconds, in frames. A pour time of 1 second gives
        // 66, stepped as 30, then 22 up to four fifths, then 14. The middle step needs a total of
        // at least 38 to stay at zero or above.
        const int pourFrames = static_cast<int>((SkMaterialBase::pourTimeOf(type) + 0.1f) * 60);
        step(30);
        shot(name + "-pouring");
        step(pourFrames * 4 / 5 - 30);
        shot(name + "-pouring-on");
        const int pouredBefore = poured;
        step(pourFrames - pourFrames * 4 / 5);
        EXPECT_EQ(poured, pouredBefore + 1) << name << " is still there after its pour";
    }
    shot("ingredients-left-after-pouring");
}

} // namespace
