#pragma once

#include "engine/base/Ref.hpp"

namespace vex {

// The base of the one singleton that is not an engine object (the JSON reader).
class SingletonBase {
public:
    virtual ~SingletonBase() = default;
};

// A lazily created instance that lives until the process ends: getInstance() makes it on first
// use with the default constructor (plain heap allocation, outside the autorelease pool) and
// nothing ever destroys or replaces it. Main thread only.
template <typename T, typename Base = eng::Ref> class Singleton : public Base {
public:
    static T* getInstance() {
        if (!sm_pInst) {
            sm_pInst = new T();
        }
        return sm_pInst;
    }

    ~Singleton() override = default;

protected:
    Singleton() = default;

    static T* sm_pInst;
};

template <typename T, typename Base> T* Singleton<T, Base>::sm_pInst = nullptr;

} // namespace vex
