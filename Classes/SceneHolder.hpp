#pragma once

#include "engine/scene/Scene.hpp"

// Makes an engine scene holding one new layer of type L; a layer whose init fails is released
// and the scene stays empty.
namespace SceneHolder {

template <typename L> eng::Scene* createSceneWith() {
    eng::Scene* scene = eng::Scene::create();
    auto* layer = new L();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        layer->release();
    }
    return scene;
}

} // namespace SceneHolder
