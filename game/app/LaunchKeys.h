#pragma once

// The keys start-up writes: the first-run defaults (once per install) and the per-launch keys.
class LaunchKeys {
public:
    // When "hasRun" is false: the defaults, the player store's first level, and the A/B group
    // drawn from the local second (reported to the host once). True when they were written.
    static bool writeFirstRunDefaults();
    // Every launch: the loading background, the launch count, and the promotion icon (drawn
    // once, 1 to 30).
    static void writeEveryLaunchKeys();
};
