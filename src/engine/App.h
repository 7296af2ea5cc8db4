#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace Engine {

/// The engine from start to finish: the order of a frame, and leaving and returning to the app. It knows no window,
/// so the game, the driver and the tests all run the same frames. One at a time.
class App {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit App(std::uint64_t seed = 1);
    /// Destroys every object and stores what that changed.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& Current();

    /// Runs one frame without drawing it; nothing while in the background.
    void Step(double seconds = FrameSeconds);
    /// As many frames as make up that time.
    void Run(double seconds);

    /// Pauses the app, and stores what that changed; or resumes it.
    void SetForeground(bool foreground);
    bool IsForeground() const { return foreground; }
    /// The window gained or lost the keyboard while it stays in sight.
    void SetFocused(bool focused);
    /// Pauses, then tells the components that the app ends.
    void Quit();

    /// For a full-screen sheet of the device. From the next frame until the token is dropped the game is paused as
    /// if it had been left, and only system objects (Object::MarkAsSystem) run and take touches.
    Subscription Cover();

    /// At the start of every frame, covered or not: where outside services deliver their answers.
    Event<> onFrame;

private:
    void TellComponents();
    void Simulate();

    std::weak_ptr<void> cover;
    bool foreground = true;
    bool windowFocused = true;
    bool toldPaused = false;
    bool toldFocused = true;
};

}  // namespace Engine
