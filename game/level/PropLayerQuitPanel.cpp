// The quit-level panel on the HUD. Filled by the quit-panel work.
#include "game/level/PropLayer.h"

// Closes the panel when it is open and built; true when it did.
bool PropLayer::closeQuitPanelForBack() { return false; }
