#pragma once
#include "engine/platform/NativeCallbacks.h"

// The game's exported host callbacks as a table, for hosts that call them through pointers
// (the desktop sandbox).
eng::NativeCallbacks gameHostCallbacks();
