/*
 * Delivers messages by name to registered callbacks, synchronously and in order of registration.
 * Each registration gets its own id from a counter, and a post works through a list of ids, so
 * callbacks may add or remove observers while it runs.
 */
#include "engine/events/NotificationCenter.hpp"

#include <algorithm>

namespace eng {

NotificationCenter* NotificationCenter::getInstance() {
    // Allocated once and never deleted, so it still exists while other static objects are
    // destroyed at exit.
    static auto* center = new NotificationCenter();
    return center;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Callback callback) {
    const bool known = std::any_of(_observers.begin(), _observers.end(),
                                   [&](const Observer& o) { return o.target == target && o.name == name; });
    // A duplicate pair keeps its first callback; the new one is dropped.
    if (!known) {
        _observers.push_back(Observer{target, name, std::move(callback), _nextId++});
    }
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                    [&](const Observer& o) { return o.target == target && o.name == name; }),
                     _observers.end());
}

int NotificationCenter::removeAllObservers(const void* target) {
    const auto before = _observers.size();
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                    [&](const Observer& o) { return o.target == target; }),
                     _observers.end());
    return static_cast<int>(before - _observers.size());
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Ids stay valid when a callback makes the vector reallocate. Observers added during the post
    // are not in this list.
    std::vector<unsigned long long> recipients;
    for (const Observer& observer : _observers) {
        if (observer.name == name) {
            recipients.push_back(observer.id);
        }
    }
    for (unsigned long long id : recipients) {
        auto found = std::find_if(_observers.begin(), _observers.end(),
                                  [id](const Observer& o) { return o.id == id; });
        if (found != _observers.end()) {
            // The copy stays alive even if the callback removes its own registration while it
            // runs.
            Callback callback = found->callback;
            callback(object);
        }
    }
}

} // namespace eng
