/*
 * Drives the engine frame by frame inside the test. Finger, key and text input is fed first and
 * then a frame is stepped, so the engine has handled it when the call returns. Log lines gather in
 * two lists behind one mutex, and faults still there at the end fail the test.
 */
#include "support/ScenePlay.h"

#include "engine/core/WallClock.h"
#include "engine/storage/Storage.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"
#include "engine/ui/Survey.h"

using namespace Engine;

ScenePlay::ScenePlay() {
    // Set before the app is made, so that faults during its start are recorded as well.
    Log::SetListener([this](Log::Level level, std::string_view line) {
        const std::lock_guard lock(logMutex);
        logged.emplace_back(line);
        if (level == Log::Level::Fault) faults.emplace_back(line);
    });
    app.emplace();
    Storage::Open(folder.Path());
    WallClock::Simulate(DateTime::ParseIso(startTime).value());
}

ScenePlay::~ScenePlay() {
    // The app goes while the listener still records, so faults from its teardown reach the check
    // below.
    app.reset();
    Log::SetListener({});
    EXPECT_THAT(faults, testing::IsEmpty()) << "The engine caught exceptions";
}

void ScenePlay::Step(int frames) {
    for (; frames > 0; --frames) app->Step();
}

void ScenePlay::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; !condition(); waited += App::FrameSeconds) {
        if (waited >= seconds) throw std::runtime_error(fmt::format("Still waiting after {} s", seconds));
        Step();
    }
}

void ScenePlay::MoveFinger(Vec2 point, bool held) {
    Input::FeedPointer(Screen::ToPixels(point), held);
    Step();
}

void ScenePlay::Tap(std::string_view path) {
    TapAt(Screen::ToCanvas(Ui::WhereToTap(path)));
}

// Press and release fall in separate frames, so the engine sees the finger down before it lifts.
void ScenePlay::TapAt(Vec2 point) {
    MoveFinger(point, true);
    MoveFinger(point, false);
}

// Needs at least one frame, as it divides by the count. With 10, the finger is held for 11 steps,
// from 0/10 to 10/10, and a twelfth lifts it at the end point.
void ScenePlay::Drag(Vec2 from, Vec2 to, int frames) {
    for (int frame = 0; frame <= frames; ++frame) MoveFinger(Lerp(from, to, float(frame) / float(frames)), true);
    MoveFinger(to, false);
}

void ScenePlay::Back() {
    Input::FeedKey(Input::Key::Back);
    Step();
}

void ScenePlay::Type(std::string_view text) {
    Input::FeedText(text);
    Step();
}

std::vector<std::string> ScenePlay::Texts() const {
    return Ui::DrawnTexts();
}

std::vector<std::string> ScenePlay::Buttons() const {
    std::vector<std::string> paths;
    for (const auto& reachable : Ui::ReachableControls()) paths.push_back(reachable.control->Path());
    return paths;
}

void ScenePlay::Restart() {
    // Read before quitting, so the new app resumes at this time and not at startTime.
    const DateTime now = WallClock::UtcNow();
    app->Quit();
    app.emplace();
    Storage::Open(folder.Path());
    WallClock::Simulate(now);
}

std::vector<std::string> ScenePlay::Logged() const {
    const std::lock_guard lock(logMutex);
    return logged;
}

std::vector<std::string> ScenePlay::TakeFaults() {
    const std::lock_guard lock(logMutex);
    return std::exchange(faults, {});
}
