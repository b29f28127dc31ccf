#pragma once
#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// Objects handed over by `autorelease` are released once when the pool drains;
// the Director drains it at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace eng
