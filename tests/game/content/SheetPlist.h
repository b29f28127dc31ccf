#pragma once
#include <string>
#include <vector>

// The frame list of a sprite sheet as the build writes it (see tools/painter/SheetWriter.h).
struct SheetPlist {
    struct Frame {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;  // width and height as the frame is shown
        bool rotated = false;
    };
    std::string textureFileName;
    int width = 0;
    int height = 0;
    std::vector<Frame> frames;

    // False when the file is not a sheet plist (no "frames" dict), e.g. a particle plist.
    bool load(const std::string& path);
};
