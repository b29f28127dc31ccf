#pragma once
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Widget.h"

// Render fixture plus a picture directory on the asset search path and touch helpers.
class UiFixture : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        eng::FileUtils::getInstance()->addSearchPath(dir.file(""));
    }
    eng::EventDispatcher& dispatcher() { return *eng::Director::getInstance()->getEventDispatcher(); }
    // A finger that goes down at `from`, moves through `path` and lifts at the last point.
    void drag(const eng::Vec2& from, const std::vector<eng::Vec2>& path) {
        runner.touchDown(from);
        runner.stepFrame();
        for (const eng::Vec2& p : path) {
            runner.touchMove(p);
            runner.stepFrame();
        }
        runner.touchUp(path.empty() ? from : path.back());
    }
    std::vector<eng::DrawCommand> drawOnce() {
        auto backend = std::make_unique<rendertest::RecordingRenderer>();
        rendertest::RecordingRenderer* recorder = backend.get();
        eng::Director::getInstance()->setRenderer(std::move(backend));
        eng::Director::getInstance()->drawScene();
        return recorder->commands;
    }

    rendertest::TempDir dir;
    rendertest::LogCapture logs;
};

// Records a widget's touch events as letters: B(egan) M(oved) E(nded) C(anceled), and clicks as K.
struct EventLog {
    std::string seen;
    void attach(eng::Widget* w) {
        w->addTouchEventListener([this](eng::Ref*, eng::Widget::TouchEventType t) { seen += "BMEC"[int(t)]; });
        w->addClickEventListener([this](eng::Ref*) { seen += 'K'; });
    }
};
