#pragma once

#include "engine/base/MakeAutoreleased.hpp"
#include "engine/scene/Scene.hpp"

// Makes an engine scene holding one new layer of type L; a layer whose init fails is dropped
// and the scene stays empty.
namespace SceneHolder {

template <typename L> eng::Scene* createSceneWith() {
    eng::Scene* scene = eng::Scene::create();
    if (L* layer = eng::makeAutoreleased<L>()) {
        scene->addChild(layer);
    }
    return scene;
}

} // namespace SceneHolder
