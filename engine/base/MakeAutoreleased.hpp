#pragma once

namespace eng {

// The one way to create an engine object: new + init + autorelease, or null when init fails
// (the object is deleted then). Every create() of the engine and the game goes through it.
template <typename T, typename... Args> T* makeAutoreleased(Args&&... args) {
    auto* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace eng
