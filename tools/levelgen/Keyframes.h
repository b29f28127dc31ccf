#pragma once
#include <utility>
#include <vector>

// A value given at a few level numbers and interpolated linearly between them; before the
// first and after the last key it stays flat.
class Keyframes {
public:
    void add(int level, double value) { keys_.emplace_back(level, value); }
    bool empty() const { return keys_.empty(); }
    double at(int level) const;

private:
    std::vector<std::pair<int, double>> keys_;
};
