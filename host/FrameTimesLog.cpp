/*
 * Writes a tab-separated table of frame costs, one row for each recorded frame. The constructor
 * opens the file and writes the column names; `record` then reads the last frame's figures from
 * the director and its renderer, so it has to run after the frame it describes. Without an open
 * file, `record` does nothing.
 */
#include "FrameTimesLog.hpp"

#include "MainScene.hpp"
#include "SceneManager.hpp"
#include "engine/base/TypeName.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Scene.hpp"

#include <cstdio>

namespace {

// Scenes hold one layer that says what they are; the main scene shows the play's steps in turn.
std::string sceneLabel(const eng::Scene* scene) {
    if (!scene) {
        return "-";
    }
    if (scene->getChildren().empty()) {
        return eng::readableTypeName(typeid(*scene));
    }
    const eng::Node* layer = scene->getChildren().front();
    std::string label = eng::readableTypeName(typeid(*layer));
    const int step = SceneManager::getInstance()->getCurScene();
    // The cast tests the layer's real type behind the base pointer, so the main scene's layer at
    // step 3 gets "/3" after its name while other layers keep the bare name.
    if (dynamic_cast<const MainScene*>(layer) && step != SceneManager::kNoScene) {
        label += "/" + std::to_string(step);
    }
    return label;
}

} // namespace

FrameTimesLog::FrameTimesLog(const std::string& path) : _wanted(!path.empty()) {
    if (!_wanted) {
        return;
    }
    _file.open(path, std::ios::out | std::ios::trunc);
    if (_file.is_open()) {
        _file << "frame\tscene\tupdate_ms\tdraw_ms\tdraw_calls\tquads\ttextures_bound\tlive_nodes\n";
    }
}

void FrameTimesLog::record(int frame) {
    if (!_file.is_open()) {
        return;
    }
    const eng::Director* director = eng::Director::getInstance();
    const eng::Director::FrameTimes& times = director->getLastFrameTimes();
    const eng::Renderer::Stats counts =
        director->getRenderer() ? director->getRenderer()->getLastFrameStats() : eng::Renderer::Stats();
    char figures[160];
    // These six columns must stay in the order of the header line. A text too long for the buffer
    // is cut off, not written past its end.
    std::snprintf(figures, sizeof figures, "%.3f\t%.3f\t%u\t%zu\t%u\t%zu", times.updateMs, times.drawMs,
                  counts.drawCalls, counts.quads, counts.textureBinds, eng::Node::getLiveCount());
    _file << frame << '\t' << sceneLabel(director->getRunningScene()) << '\t' << figures << '\n';
}
