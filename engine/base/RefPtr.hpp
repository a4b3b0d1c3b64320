/*
 * Ties one reference of an object to the lifetime of a handle: copying adds a reference, moving
 * passes it on, and destruction or reset() gives it back.
 */
#pragma once

#include <utility>

namespace eng {

// Owning handle that retains its object for as long as it holds it.
template <typename T> class RefPtr {
public:
    RefPtr() = default;
    // Adds a reference of its own; the creator's first one still has to be released or
    // autoreleased.
    RefPtr(T* object) : _object(object) {
        if (_object) {
            _object->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~RefPtr() { reset(); }

    // The by-value parameter has already retained or taken over the new object; after the swap its
    // destructor releases the old one, which also makes self-assignment harmless.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    void reset() {
        if (_object) {
            // The member is cleared before the release, so a destructor that reaches this handle
            // again finds it null.
            std::exchange(_object, nullptr)->release();
        }
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const RefPtr& other) const { return _object == other._object; }
    bool operator!=(const RefPtr& other) const { return _object != other._object; }

private:
    T* _object = nullptr;
};

} // namespace eng
