/*
 * Keeps ints as reference-counted holders: the list owns the reference that new creates, and
 * popping gives it up.
 */
#include "game/common/IntObject.h"

#include "engine/platform/Log.h"

void pushIntObject(std::vector<IntObject*>& list, int value) { list.push_back(new IntObject(value)); }

int popIntObject(std::vector<IntObject*>& list) {
    if (list.empty()) {
        eng::log("popIntObject: the list is empty");
        return 0;
    }
    IntObject* last = list.back();
    list.pop_back();
    // Read before the release, which may free the holder.
    int value = last->getValue();
    last->release();
    return value;
}
