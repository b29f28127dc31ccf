#include "engine/net/NotificationCenter.h"

#include <algorithm>

namespace eng {

NotificationCenter& NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return instance;
}

void NotificationCenter::addObserver(void* target, const std::string& name, Callback callback) {
    removeObserver(target, name);
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(callback)}));
}

// Marked inactive as well as erased: a post in progress holds its own list of observers.
template <typename Match>
void NotificationCenter::removeWhere(Match match) {
    auto removed = std::remove_if(observers_.begin(), observers_.end(), [&](const auto& o) {
        if (!match(*o)) {
            return false;
        }
        o->active = false;
        return true;
    });
    observers_.erase(removed, observers_.end());
}

void NotificationCenter::removeObserver(void* target, const std::string& name) {
    removeWhere([&](const Observer& o) { return o.target == target && o.name == name; });
}

void NotificationCenter::removeAllObservers(void* target) {
    removeWhere([&](const Observer& o) { return o.target == target; });
}

void NotificationCenter::postNotification(const std::string& name, void* object) {
    std::vector<std::shared_ptr<Observer>> receivers;
    for (const auto& observer : observers_) {
        if (observer->name == name) {
            receivers.push_back(observer);
        }
    }
    for (const auto& observer : receivers) {
        // The shared pointer keeps the callback alive even if it removes itself while running.
        if (observer->active && observer->callback) {
            observer->callback(object);
        }
    }
}

}  // namespace eng
