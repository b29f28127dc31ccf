#pragma once

namespace eng {

// Intrusive reference count. A new object starts at one reference owned by its creator;
// `create` functions hand that reference to the autorelease pool.
class Ref {
public:
    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

public:
    virtual ~Ref();

private:
    unsigned int referenceCount_ = 1;
};

// Two-phase creation shared by every engine and game type:
//   T* p = makeRef<T>(args...)  -> new T, p->init(args...), autoreleased; nullptr when init fails.
template <typename T, typename... Args>
T* makeRef(Args&&... args) {
    T* object = new T();
    if (object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace eng
