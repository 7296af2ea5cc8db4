/*
 * Gives engine tests a running App, ways to step it with pointer input, and records to compare.
 * Logged faults are collected and must be gone by the end, so a test that provokes one has to call
 * TakeFaults.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"

/// A bare engine with one object in it, a diary of what happened, and the exceptions that were caught.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        Engine::Screen::Set({});
        Engine::Log::SetListener([this](Engine::Log::Level level, std::string_view line) {
            if (level == Engine::Log::Level::Fault) faults.emplace_back(line);
        });
    }
    ~EngineTest() override {
        Engine::Log::SetListener({});
        EXPECT_THAT(faults, testing::IsEmpty());
    }

    // The entry is copied into the action, which may run many frames later.
    Engine::Action Note(std::string entry) {
        return [this, entry] { diary.push_back(entry); };
    }
    std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

    void Finger(Engine::Vec2 canvasPoint, bool held) {
        Engine::Input::FeedPointer(Engine::Screen::ToPixels(canvasPoint), held);
        app.Step();
    }
    void Tap(Engine::Vec2 canvasPoint) {
        // Press and release each get a frame of their own.
        Finger(canvasPoint, true);
        Finger(canvasPoint, false);
    }

    // Both lists precede app and so outlive it, for components that still write while it is torn
    // down.
    std::vector<std::string> diary;
    std::vector<std::string> faults;
    Engine::App app;
    Engine::Object& object = Engine::Scene::Create("Object");
};
