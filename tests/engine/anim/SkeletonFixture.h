#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/RenderTestSupport.h"

// A small skeleton written to disk: a body picture file, a page with two regions, a bone that
// turns, a one-shot and a looping animation with an event, and a second skin.
class SkeletonFixture : public RenderFixture {
protected:
    static std::string skeletonJson() {
        return R"({
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 10, "y": 0 } ],
  "slots": [ { "name": "body", "bone": "root", "attachment": "body" },
             { "name": "hand", "bone": "arm", "attachment": "hand" } ],
  "skins": {
    "default": { "body": { "body": { "image": "body.png", "width": 20, "height": 40 } },
                 "hand": { "hand": { "image": "hand" }, "fist": { "image": "fist" } } },
    "fancy": { "hand": { "hand": { "image": "fist" } } }
  },
  "events": { "step": { "int": 1, "string": "left" } },
  "animations": {
    "walk": { "duration": 1,
              "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } },
              "events": [ { "time": 0.5, "name": "step", "string": "right" } ] },
    "jump": { "duration": 0.5,
              "bones": { "arm": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 0.5, "x": 0, "y": 30 } ] } } },
    "wave": { "slots": { "hand": { "attachment": [ { "time": 0, "name": "hand" }, { "time": 0.25, "name": null } ] } } }
  }
})";
    }

    void SetUp() override {
        RenderFixture::SetUp();
        dir.writePngHeader("hero/body.png", 20, 40);
        dir.writePngHeader("hero/parts.png", 64, 32);
        dir.write("hero/hero.atlas", "# test pictures\npage parts.png\nregion hand 0 0 16 16\nregion fist 16 0 16 16\n");
        skel = dir.write("hero/hero.skel", skeletonJson());
        atlas = dir.file("hero/hero.atlas");
    }

    // A skeleton in the running scene.
    eng::SkeletonAnimation* addSkeleton() {
        eng::SkeletonAnimation* s = eng::SkeletonAnimation::createWithJsonFile(skel, atlas);
        scene->addChild(s);
        return s;
    }

    // Steps frames 1..n, keeping `frame` current for listeners to stamp what they see.
    void runFramesTo(int last) {
        while (frame < last) {
            ++frame;
            runner.stepFrame();
        }
    }

    TempDir dir;
    std::string skel, atlas;
    int frame = 0;
};
