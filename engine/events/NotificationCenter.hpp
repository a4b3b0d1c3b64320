#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

class Ref;

// Messages by name between objects that do not know each other. Observers are borrowed: each
// observer removes itself (usually in its destructor). Posting while observers come and go is
// safe: an observer removed during a post is not called afterwards.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    // One registration per (target, name); a second one for the same pair is ignored.
    void addObserver(const void* target, const std::string& name, Callback callback);
    void removeObserver(const void* target, const std::string& name);
    // Returns how many registrations were removed.
    int removeAllObservers(const void* target);
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    NotificationCenter() = default;

    struct Observer {
        const void* target;
        std::string name;
        Callback callback;
        unsigned long long id;
    };

    std::vector<Observer> _observers;
    unsigned long long _nextId = 0;
};

} // namespace eng
