#pragma once

#include "engine/platform/FileUtils.hpp"
#include "engine/ui/Helper.hpp"
#include "engine/ui/LayoutReader.hpp"
#include "engine/ui/Widget.hpp"
#include "support/SceneFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

inline const char* touchEventName(eng::ui::Widget::TouchEventType type) {
    switch (type) {
    case eng::ui::Widget::TouchEventType::BEGAN:
        return "BEGAN";
    case eng::ui::Widget::TouchEventType::MOVED:
        return "MOVED";
    case eng::ui::Widget::TouchEventType::ENDED:
        return "ENDED";
    case eng::ui::Widget::TouchEventType::CANCELED:
        break;
    }
    return "CANCELED";
}

// Collects the touch events of the widgets it watches as "<name>:<EVENT>".
class TouchLog {
public:
    void watch(eng::ui::Widget* widget) {
        widget->addTouchEventListener([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
            lines.push_back(static_cast<eng::ui::Widget*>(sender)->getName() + ":" + touchEventName(type));
        });
    }

    std::vector<std::string> lines;
};

// The UI fixtures in front of the search paths while it lives.
class UiFixturePaths {
public:
    UiFixturePaths() : _saved(eng::FileUtils::getInstance()->getSearchPaths()) {
        eng::FileUtils::getInstance()->setSearchPaths({BRAMBLO_UI_FIXTURES});
    }
    ~UiFixturePaths() { eng::FileUtils::getInstance()->setSearchPaths(_saved); }
    UiFixturePaths(const UiFixturePaths&) = delete;
    UiFixturePaths& operator=(const UiFixturePaths&) = delete;

private:
    std::vector<std::string> _saved;
};

template <typename T = eng::ui::Widget> T* seek(eng::Node* root, const std::string& name) {
    return dynamic_cast<T*>(eng::ui::Helper::seekWidgetByName(root, name));
}

// A running scene that holds the widget tree of a layout fixture.
class LayoutSceneTest : public SceneFixture {
protected:
    void load(const std::string& file) {
        root = eng::ui::LayoutReader::widgetFromJsonFile(file);
        ASSERT_NE(root, nullptr) << file;
        scene->addChild(root);
    }
    // The widget of that name and class; a failure when there is none.
    template <typename T = eng::ui::Widget> T* widget(const std::string& name) {
        T* found = seek<T>(root, name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    UiFixturePaths paths;
    eng::ui::Widget* root = nullptr;
};

} // namespace test
