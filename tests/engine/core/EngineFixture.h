/*
 * Destroys the shared director both before and after each test, so nothing left by an earlier one
 * reaches the next. The running director keeps scene alive; the pointer here does not own it.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessRunner.h"

// A fresh director with a running scene for each test.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::destroyInstance();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { eng::Director::destroyInstance(); }

    eng::Scene* scene = nullptr;
    eng::HeadlessRunner runner;
};
