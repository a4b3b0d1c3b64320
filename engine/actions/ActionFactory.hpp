#pragma once

namespace eng::detail {

// new + init + autorelease, or null when init fails: the shape of every action's create().
template <typename T, typename... Args> T* makeAutoreleased(Args&&... args) {
    auto* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace eng::detail
