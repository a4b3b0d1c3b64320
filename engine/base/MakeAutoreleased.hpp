#pragma once

namespace eng {

// Lets makeAutoreleased reach the non-public constructor and init() of a class that is only made
// through create(): such a class declares `friend struct AutoreleaseAccess;`.
struct AutoreleaseAccess {
    template <typename T, typename... Args> static bool init(T& object, Args&&... args) {
        return object.init(static_cast<Args&&>(args)...);
    }

    template <typename T, typename Init> static T* make(Init&& init) {
        auto* object = new T();
        if (!init(*object)) {
            delete object;
            return nullptr;
        }
        object->autorelease();
        return object;
    }
};

// The one way to create an engine object: new + init + autorelease, or null when init fails
// (the object is deleted then). Every create() of the engine and the game goes through it.
template <typename T, typename... Args> T* makeAutoreleased(Args&&... args) {
    return AutoreleaseAccess::make<T>(
        [&](T& object) { return AutoreleaseAccess::init(object, static_cast<Args&&>(args)...); });
}

// The same with an initialiser of another name, such as &Image::initWithFile; it may belong to a
// base class of T.
template <typename T, typename Owner, typename... Params, typename... Args>
T* makeAutoreleased(bool (Owner::*init)(Params...), Args&&... args) {
    return AutoreleaseAccess::make<T>(
        [&](T& object) { return (object.*init)(static_cast<Args&&>(args)...); });
}

} // namespace eng
