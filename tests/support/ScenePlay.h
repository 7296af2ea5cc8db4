#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include "engine/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

/// A fixture that runs the engine in the test's own process, on a fresh data folder and a simulated clock.
/// An exception that the engine caught fails the test, unless the test takes it with TakeFaults.
class ScenePlay : public testing::Test {
protected:
    static constexpr const char* startTime = "2024-03-10T12:00:00Z";

    ScenePlay();
    ~ScenePlay() override;

    void Step(int frames = 1);
    void Wait(double seconds) { app->Run(seconds); }
    /// Runs frames until the condition holds. Throws when it does not within that time.
    void WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Taps a control by its path, as in "Home/Play". Throws when no finger can reach it.
    void Tap(std::string_view path);
    /// This and Drag take canvas points.
    void TapAt(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);
    void Back();
    void Type(std::string_view text);

    /// Every text that is drawn.
    std::vector<std::string> Texts() const;
    /// The paths of the controls that a finger can reach.
    std::vector<std::string> Buttons() const;

    /// Quits, and starts the engine again with no objects, on the same folder and at the same time.
    /// Statics outside the engine keep their values.
    void Restart();

    /// Every line so far, of any level.
    std::vector<std::string> Logged() const;
    std::vector<std::string> TakeFaults();

    TempFolder folder;
    std::optional<Engine::App> app;

private:
    void MoveFinger(Engine::Vec2 point, bool held);

    mutable std::mutex logMutex;
    std::vector<std::string> logged;
    std::vector<std::string> faults;
};
