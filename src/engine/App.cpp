/*
 * Drives the engine through a frame and through leaving and returning. The constructor claims the
 * single `current` slot and resets the clocks and input; the destructor tears the parts down and
 * frees the slot. Step moves the clock, input and sound first, then tells components about any
 * pause, loads scenes, simulates, lays out the UI and stores settings. Foreground, window focus
 * and cover are only recorded by their setters; TellComponents turns them into pause and focus
 * messages.
 */
#include "engine/App.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Storage.h"
#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/text/Fonts.h"

namespace Engine {
namespace {

App* current = nullptr;

}  // namespace

App::App(std::uint64_t seed) {
    if (current) throw std::logic_error("Only one App can run at a time");
    Fonts::Load();
    // Set only after the fonts are loaded: if that throws, no destructor runs, and a slot already
    // taken would block every later App.
    current = this;
    Random::Seed(seed);
    Time::Reset();
    Input::Reset();
}

App::~App() {
    Scene::Reset();
    Physics::Reset();
    Routines::Reset();
    Tweens::Reset();
    Templates::Reset();
    Audio::Close();
    Storage::Close();
    WallClock::Reset();
    Device::Reset();
    // Cleared last, so that code run by the resets above can still call Current().
    current = nullptr;
}

App& App::Current() {
    if (!current) throw std::logic_error("No App is running");
    return *current;
}

void App::Step(double seconds) {
    // Returns before the clock moves, so time spent in the background never reaches the game as
    // one large step.
    if (!foreground) return;
    Time::Advance(seconds);
    Input::BeginFrame();
    Audio::Update();
    TellComponents();
    Guarded([&] { onFrame.Raise(); });
    // Waits while the game is covered too, since toldPaused also reflects the cover.
    if (!toldPaused) Scene::ContinueLoading();
    Simulate();

    Ui::ArrangeAll();
    Routines::Resume(Wait::Phase::EndOfFrame);
    Lifecycle::DestroyDoomed();
    Settings::Commit();
}

// StartPending runs again after physics and pointer handling, and after the updates, so that
// components still waiting at those points start before the next phase.
void App::Simulate() {
    Lifecycle::StartPending();
    Guarded(Physics::Step);
    Ui::RoutePointer();
    Lifecycle::StartPending();
    Lifecycle::Update();
    Routines::Resume(Wait::Phase::Update);
    Tweens::Update();
    Lifecycle::StartPending();
    Lifecycle::LateUpdate();
}

void App::Run(double seconds) {
    // Rounds to the nearest whole frame: 0.05 s is 3 frames, 0.02 s is 1.
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) Step();
}

void App::SetForeground(bool isForeground) {
    foreground = isForeground;
    TellComponents();
    Settings::Commit();
}

void App::SetFocused(bool focused) {
    windowFocused = focused;
    TellComponents();
}

void App::Quit() {
    SetForeground(false);
    Lifecycle::SendQuit();
    // SetForeground has already committed, but the quit handlers run after that and may change
    // settings.
    Settings::Commit();
}

Subscription App::Cover() {
    // Sheets that overlap share one token, so the game resumes only when the last holder drops it.
    // The App keeps just a weak reference.
    std::shared_ptr<void> token = cover.expired() ? std::make_shared<bool>() : cover.lock();
    cover = token;
    return Subscription(std::move(token));
}

// Sends a message only when the state differs from what was last told, so it can run every frame.
// Leaving sends focus false, then pause true; returning sends pause false, then focus true.
void App::TellComponents() {
    const bool paused = !foreground || !cover.expired();
    const bool focused = windowFocused && !paused;
    Lifecycle::SetGameSuspended(paused);
    Audio::SetSuspended(paused);

    // Focus goes before the pause and comes back after it.
    if (!focused && std::exchange(toldFocused, false)) Lifecycle::SendFocus(false);
    if (std::exchange(toldPaused, paused) != paused) {
        Ui::CancelPointer();
        Lifecycle::SendPause(paused);
    }
    if (focused && !std::exchange(toldFocused, true)) Lifecycle::SendFocus(true);
}

}  // namespace Engine
