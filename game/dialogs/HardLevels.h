#pragma once

// The 50 hard levels, by 0-based level index (the level shown as n has index n - 1). Their
// level-start dialog wears the hard-level mark and their stars pay more star gold.
bool isHardLevel(int levelIndex);
