#pragma once
#include <vector>

#include "engine/core/Ref.h"

// A reference-counted int, for lists that hold engine objects.
class IntObject : public eng::Ref {
public:
    explicit IntObject(int value) : value_(value) {}
    int getValue() const { return value_; }

private:
    int value_;
};

// Appends a holder of the value, retained by the list.
void pushIntObject(std::vector<IntObject*>& list, int value);
// Removes the last holder, releases it and returns its value; 0 (with a log line) when empty.
int popIntObject(std::vector<IntObject*>& list);
