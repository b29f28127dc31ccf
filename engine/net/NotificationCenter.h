#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Named notifications delivered synchronously to observers, each known by (target, name).
// Observers may post, add and remove from inside a callback: one removed during a post is not
// called later in that post; one added during a post is first called by the next post.
// Main thread only.
class NotificationCenter {
public:
    using Callback = std::function<void(void* object)>;

    // The app-wide centre; others can be made for private use.
    static NotificationCenter& getInstance();

    // One observer per (target, name): adding the pair again replaces its callback.
    void addObserver(void* target, const std::string& name, Callback callback);
    void removeObserver(void* target, const std::string& name);
    void removeAllObservers(void* target);
    void postNotification(const std::string& name, void* object = nullptr);

    size_t observerCount() const { return observers_.size(); }

private:
    struct Observer {
        void* target;
        std::string name;
        Callback callback;
        bool active = true;
    };

    template <typename Match>
    void removeWhere(Match match);

    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace eng
