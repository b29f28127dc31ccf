#pragma once
#include "engine/core/Ref.h"

// The one instance of a create-once popup, kept for the life of the process; `destroy` (for
// tests) detaches it from its scene and lets it go, and the next `get` makes it afresh.
template <typename T>
class SharedInstance {
public:
    static T* get() {
        if (!instance_) {
            instance_ = eng::makeRef<T>();
            if (instance_) instance_->retain();
        }
        return instance_;
    }

    static void destroy() {
        if (!instance_) return;
        instance_->removeFromParent();
        instance_->release();
        instance_ = nullptr;
    }

private:
    static inline T* instance_ = nullptr;
};
