/*
 * Gives popup tests a common starting point: built resources, loaded texts and sprite frames, and
 * newly created popup singletons. A test adds a map to the scene, drives widgets either by a real
 * tap or by calling a handler directly, and then reads the messages sent to the host.
 */
#pragma once
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Widget.h"
#include "game/common/GameEngineTest.h"
#include "game/common/LanguageLayer.h"
#include "game/common/Localization.h"
#include "game/common/SettingLayer.h"
#include "game/map/MapGlobals.h"
#include "game/map/MapLevelLayer.h"

// The built assets, fresh settings and language popups, and a map hosting them.
class PopupTest : public GameEngineTest {
protected:
    void SetUp() override {
        GameEngineTest::SetUp();
        eng::FileUtils::getInstance()->addSearchPath("res");
        initLanguageStrings();
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("praise/oran_examination.plist");
        // The popups are singletons and would carry their state from one test into the next; the
        // static flag below is set by hand for the same reason.
        SettingLayer::destroyInstance();
        LanguageLayer::destroyInstance();
        SettingLayer::moreGamesDotShown = true;
    }
    void TearDown() override {
        SettingLayer::destroyInstance();
        LanguageLayer::destroyInstance();
        gameSceneType = gameType = 0;
        GameEngineTest::TearDown();
    }

    MapLevelLayer* addMap() {
        MapLevelLayer* map = eng::makeRef<MapLevelLayer>();
        scene->addChild(map);
        return map;
    }
    // Touches down and up on the middle of a widget, as a finger would.
    void tapOn(eng::Node* node) {
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_NE(node, nullptr);
        runner.tap(node->convertToWorldSpace(eng::Vec2(node->getContentSize().width / 2,
                                                       node->getContentSize().height / 2)));
    }
    // Calls the handler without any hit test, so it works even on a widget that is hidden, covered
    // or off the screen.
    static void press(eng::Widget* widget, void (SettingLayer::*handler)(eng::Ref*, eng::Widget::TouchEventType)) {
        (SettingLayer::getInstance()->*handler)(widget, eng::Widget::TouchEventType::BEGAN);
        (SettingLayer::getInstance()->*handler)(widget, eng::Widget::TouchEventType::ENDED);
    }
    // The first argument of each message, in the order sent. It must be an int, or std::get
    // throws.
    std::vector<int> messages() const {
        std::vector<int> out;
        for (const eng::HostArgs& args : callsOf("vexilSendMessage")) {
            out.push_back(std::get<int>(args.at(0)));
        }
        return out;
    }
};
