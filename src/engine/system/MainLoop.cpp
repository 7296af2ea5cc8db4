/*
 * Drives the app from SDL's events and the clock. In the foreground a frame waits for its turn,
 * handles events, steps the app, shows the picture and then serves what the game asked of the
 * window. In the background no frames run, and the loop just waits for events. Window events
 * decide which of the two it is, through the app's foreground flag, and a quit request ends the
 * loop.
 */
#include "engine/system/MainLoop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>

#include "engine/App.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/system/Input.h"
#include "engine/system/Window.h"

namespace Engine {
namespace {

/// After a stall the game slows down instead of jumping ahead.
constexpr double longestFrameSeconds = 0.25;
constexpr int backgroundPollMilliseconds = 100;
/// A GL driver may learn of the window's new size only by presenting, which spoils that one picture.
constexpr int presentsToRestore = 2;

/// Holds frames to the target rate by sleeping.
class Pacer {
public:
    /// Returns the seconds since the last frame.
    double AwaitFrame() {
        // At 60 frames a second the period is about 16.7 ms. The lower bound of 1 keeps a rate of
        // zero from dividing by zero.
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(Time::TargetFrameRate(), 1);
        // A frame that is already late starts at once and moves the schedule to now, so that no
        // burst of short frames follows to catch up. When on time, `due` advances by exact
        // periods, and oversleeping does not add up.
        due = std::max(due + period, Steady::now());
        std::this_thread::sleep_until(due);
        const Steady::time_point before = std::exchange(last, Steady::now());
        return std::min(std::chrono::duration<double>(last - before).count(), longestFrameSeconds);
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point last = Steady::now();
    // Declared after `last`, from which it is initialised.
    Steady::time_point due = last;
};

/// With OAKEN_FRAME_LOG=FILE, one line for each frame in the foreground: when its work began, in seconds since the
/// epoch, how many milliseconds the work took from input to present, and 1 if it was shown or 0 if nothing changed.
/// The benchmarks read it; without the variable nothing is measured.
class FrameLog {
public:
    FrameLog() {
        const char* const path = std::getenv("OAKEN_FRAME_LOG");
        if (path != nullptr && *path != '\0') file.reset(std::fopen(path, "w"));
    }

    // Called after the pacer's wait, so that the sleep does not count as work.
    void Begin() {
        if (file) start = Wall::now();
    }

    void End(bool shown) {
        if (!file) return;
        const auto end = Wall::now();
        std::fprintf(file.get(), "%.6f %.3f %d\n", std::chrono::duration<double>(start.time_since_epoch()).count(),
                     std::chrono::duration<double, std::milli>(end - start).count(), int(shown));
    }

private:
    using Wall = std::chrono::system_clock;
    // unique_ptr does not call this for a null file, so fclose never gets one.
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, Closer> file;
    Wall::time_point start;
};

void FeedKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Backspace comes before the check for repeats, so that holding it goes on deleting. The other
    // keys count once a press.
    if (key == SDLK_BACKSPACE) return Input::FeedKey(Input::Key::Backspace);
    if (event.repeat) return;

    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        Input::FeedKey(Input::Key::Back);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Input::FeedKey(Input::Key::Enter);
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        // Without text input, Ctrl+V does nothing; it is not fed as the letter V either.
        if (Device::IsTextInputOn()) Input::FeedText(Device::Clipboard());
    } else if (key >= SDLK_a && key <= SDLK_z && !Device::IsTextInputOn()) {
        Input::FeedKey(Input::Key(SDL_toupper(key)));
    }
}

class MainLoop {
public:
    MainLoop(App& app, Window& window) : app(app), window(window) {}

    void Run() {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        while (!Device::IsQuitRequested()) {
            if (app.IsForeground()) {
                RunFrame();
            } else {
                // Given no event to fill, SDL leaves it in the queue for HandleEvents. The timeout
                // lets the loop look at the quit request again even when nothing arrives.
                SDL_WaitEventTimeout(nullptr, backgroundPollMilliseconds);
                HandleEvents();
                // Starts the clock afresh, so that the time in the background is not passed to the
                // first frame after it.
                pacer = {};
            }
        }
        app.Quit();
    }

private:
    void RunFrame() {
        const double seconds = pacer.AwaitFrame();
        frameLog.Begin();
        // Comes before the step, so that the events' effects are in place when the app runs.
        HandleEvents();
        app.Step(seconds);
        frameLog.End(Show());
        ServeRequests();
    }

    /// Whether a picture was presented.
    bool Show() {
        const bool changed = renderer.DrawFrame();
        // An unchanged frame is skipped unless presents are owed. After an expose event 2 are
        // owed: two unchanged frames are still presented, and the third is not.
        if (!changed && presentsOwed == 0) return false;
        presentsOwed = std::max(presentsOwed - 1, 0);
        // Needed before each present, because a swap leaves the back buffer's contents undefined.
        renderer.CopyToWindow(window.PictureCorner());
        window.Present();
        return true;
    }

    void ServeRequests() {
        if (Device::TakeBackgroundRequest()) window.Minimise();
        // Compares what the game wants with SDL's own state, so that SDL is called only when the
        // two differ.
        if (Device::IsTextInputOn() == bool(SDL_IsTextInputActive())) return;
        Device::IsTextInputOn() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    void HandleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Device::RequestQuit();
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_MOUSEMOTION: return FeedPointer(event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return Handle(event.button);
            case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
            case SDL_KEYDOWN: return FeedKey(event.key);
            case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
            // Here `which` is a device index. The handle need not be kept: Window::Rumble finds
            // the opened controller again by its instance id.
            case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            // Measured first, so that the presents owed below use the new picture corner.
            case SDL_WINDOWEVENT_SIZE_CHANGED: window.Measure(); [[fallthrough]];
            case SDL_WINDOWEVENT_EXPOSED: presentsOwed = presentsToRestore; return;
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: return app.SetForeground(false);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return app.SetForeground(true);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return app.SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return app.SetFocused(false);
        }
    }

    void Handle(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        held = event.state == SDL_PRESSED;
        FeedPointer(event.x, event.y);
    }

    void FeedPointer(int x, int y) const { Input::FeedPointer(window.ToPicture(Vec2(x, y)), held); }

    App& app;
    Window& window;
    Renderer renderer;
    Pacer pacer;
    FrameLog frameLog;
    // Motion events are fed with this, since a drag must carry the state of the button last seen.
    bool held = false;
    /// Even of an unchanged frame, because the desktop has lost the window's picture.
    int presentsOwed = presentsToRestore;
};

}  // namespace

void RunMainLoop(App& app, Window& window) {
    MainLoop(app, window).Run();
}

}  // namespace Engine
