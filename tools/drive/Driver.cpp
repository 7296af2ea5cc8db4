/*
 * Turns a line of JSON into a call of one Driver method and returns the answer it filled in.
 * Answer starts from a plain success, CarryOut checks the command against its table and the
 * current stage, and an exception on the way replaces the answer with an error. The game advances
 * only through RunFrame, which the commands for launching, waiting and input call, so it stands
 * still between commands. The stage only moves forward, from BeforeLaunch towards Ended.
 */
#include "drive/Driver.h"

#include <cfloat>
#include <climits>

#include "drive/Sight.h"
#include "engine/core/WallClock.h"
#include "engine/resources/Png.h"
#include "engine/storage/Settings.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"
#include "engine/ui/Survey.h"
#include "platform/sandbox/Outcomes.h"

using namespace Engine;

namespace {

constexpr double longestWait = 24 * 3600;
constexpr double longestSkip = 100 * 366 * longestWait;
constexpr double mostNotches = 1000;

// The order matters: CarryOut tests needs >= Needs::Launch, so that Foreground demands a running
// game as well.
enum class Needs { Nothing, NoLaunchYet, Launch, Foreground };

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::invalid_argument(complaint);
}

// Seconds become the nearest number of frames; less than half a frame gives 0.
long ReadFrames(Arguments arguments, std::size_t index) {
    return std::lround(arguments.Number(index, 0, longestWait) / App::FrameSeconds);
}

Vec2 ReadPixel(Arguments arguments, std::size_t first) {
    return FlipY({arguments.Number(first, 0, Screen::Size().x), arguments.Number(first + 1, 0, Screen::Size().y)});
}

}  // namespace

Json Driver::Answer(const std::string& line) {
    answer = {{"ok", true}};
    try {
        CarryOut(Json::parse(line));
    } catch (const std::exception& error) {
        // Drops the fields a method had already filled in; frames run before the failure stay run.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return answer;
}

void Driver::CarryOut(const Json& command) {
    struct Verb {
        void (Driver::*run)(Arguments);
        // An upper limit only: a missing argument is reported when the method reads it.
        std::size_t mostArguments;
        Needs needs;
    };
    static const std::map<std::string, Verb> verbs = {
        {"set", {&Driver::Set, 2, Needs::Nothing}},           {"get", {&Driver::Get, 1, Needs::Nothing}},
        {"remote", {&Driver::Remote, 1, Needs::NoLaunchYet}}, {"launch", {&Driver::Launch, 0, Needs::NoLaunchYet}},
        {"wait", {&Driver::Wait, 1, Needs::Launch}},          {"see", {&Driver::See, 0, Needs::Launch}},
        {"tap", {&Driver::Tap, 2, Needs::Foreground}},        {"drag", {&Driver::Drag, 5, Needs::Foreground}},
        {"wheel", {&Driver::Wheel, 3, Needs::Foreground}},    {"back", {&Driver::Back, 0, Needs::Foreground}},
        {"type", {&Driver::Type, 1, Needs::Foreground}},      {"key", {&Driver::Key, 1, Needs::Foreground}},
        {"online", {&Driver::Online, 1, Needs::Nothing}},     {"foreground", {&Driver::Foreground, 1, Needs::Launch}},
        {"skip", {&Driver::Skip, 1, Needs::Nothing}},         {"sandbox", {&Driver::Sandbox, 2, Needs::Nothing}},
        {"heard", {&Driver::Heard, 0, Needs::Nothing}},       {"shot", {&Driver::Shot, 1, Needs::Launch}},
    };

    Require(command.is_array() && !command.empty() && command[0].is_string(), "Expected [\"command\", arguments...]");
    const std::string name = command[0];
    Require(verbs.contains(name), "Unknown command " + name);
    const auto& [run, mostArguments, needs] = verbs.at(name);
    const Arguments arguments(command);
    Require(arguments.Count() <= mostArguments, "Too many arguments for " + name);

    if (needs == Needs::NoLaunchYet) Require(stage == Stage::BeforeLaunch, "The game has been launched already");
    if (needs >= Needs::Launch) Require(stage == Stage::Running, "The game is not running");
    if (needs == Needs::Foreground) Require(game.App().IsForeground(), "The game is in the background");
    (this->*run)(arguments);
}

void Driver::Quit() {
    // The stage changes before the app quits, so a second call does nothing; before a launch only
    // the stage changes.
    if (std::exchange(stage, Stage::Ended) == Stage::Running) game.App().Quit();
}

void Driver::RunFrame() {
    // In the background the game takes no step, but the clock still moves on by a frame, so a wait
    // covers the same time.
    if (!game.App().IsForeground()) return WallClock::Skip(App::FrameSeconds);
    game.App().Step();
    // Asked after the step, so a request made during it takes effect before the next frame.
    if (Device::TakeBackgroundRequest()) game.App().SetForeground(false);
    if (Device::IsQuitRequested()) Quit();
}

void Driver::MoveFinger(Vec2 pixel, bool held) {
    Input::FeedPointer(pixel, held);
    RunFrame();
}

void Driver::Set(Arguments arguments) {
    const std::string key = arguments.Text(0);
    const Json& value = arguments.Any(1);
    // The way a number is written picks its type: 2 is stored as an int, 2.0 as a float. Null
    // deletes the key; a boolean or a list is refused.
    if (value.is_null()) {
        Settings::Delete(key);
    } else if (value.is_number_integer()) {
        Settings::SetInt(key, int(arguments.Number(1, INT_MIN, INT_MAX)));
    } else if (value.is_number_float()) {
        Settings::SetFloat(key, float(arguments.Number(1, -FLT_MAX, FLT_MAX)));
    } else {
        Require(value.is_string(), "A setting is an integer, a float, a string or null");
        Settings::SetString(key, arguments.Text(1));
    }
    Settings::Commit();
}

void Driver::Get(Arguments arguments) {
    const auto value = Settings::Get(arguments.Text(0));
    answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void Driver::Remote(Arguments arguments) {
    const Json& values = arguments.Any(0);
    Require(values.is_object() && std::ranges::all_of(values, &Json::is_string), "Expected {KEY: TEXT, ...}");
    remoteValues = values;
}

void Driver::Launch(Arguments) {
    game.Launch(remoteValues);
    // Set only after Launch returns, so one that throws leaves the stage as it was, and before the
    // frame, in which the game may already ask to quit.
    stage = Stage::Running;
    RunFrame();
}

void Driver::Wait(Arguments arguments) {
    for (long frames = ReadFrames(arguments, 0); frames > 0; --frames) RunFrame();
}

void Driver::See(Arguments) {
    answer.update(Sight());
    answer["foreground"] = game.App().IsForeground();
}

void Driver::Tap(Arguments arguments) {
    // One argument is a text to look for, two are a pixel; with none, ReadPixel reports the first
    // as missing.
    const Vec2 pixel = arguments.Count() == 1 ? Ui::WhereToTap(arguments.Text(0)) : ReadPixel(arguments, 0);
    MoveFinger(pixel, true);
    MoveFinger(pixel, false);
}

void Driver::Drag(Arguments arguments) {
    const Vec2 from = ReadPixel(arguments, 0);
    const Vec2 to = ReadPixel(arguments, 2);
    // At least one frame, or the division below would be by zero. With 4, the held finger is at 0,
    // 1/4, 1/2, 3/4 and all of the way, then lifts at the end: six frames.
    const long frames = std::max(ReadFrames(arguments, 4), 1L);
    for (long frame = 0; frame <= frames; ++frame) MoveFinger(Lerp(from, to, float(frame) / float(frames)), true);
    MoveFinger(to, false);
}

void Driver::Wheel(Arguments arguments) {
    const Vec2 pixel = ReadPixel(arguments, 0);
    Input::FeedWheel(float(arguments.Number(2, -mostNotches, mostNotches)));
    MoveFinger(pixel, false);
}

void Driver::Back(Arguments) {
    Input::FeedKey(Input::Key::Back);
    RunFrame();
}

void Driver::Type(Arguments arguments) {
    const std::string text = arguments.Text(0);
    Require(Device::IsTextInputOn(), "No field has the focus");
    Input::FeedText(text);
    RunFrame();
}

void Driver::Key(Arguments arguments) {
    const std::string letter = arguments.Text(0);
    // The cast below takes the letter's character code as the key, so its range is checked first.
    Require(letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z', "A key is one capital letter");
    Input::FeedKey(Input::Key(letter[0]));
    RunFrame();
}

void Driver::Online(Arguments arguments) {
    Device::SetReachability(arguments.Flag(0) ? Device::Network::Local : Device::Network::None);
}

void Driver::Foreground(Arguments arguments) {
    game.App().SetForeground(arguments.Flag(0));
}

void Driver::Skip(Arguments arguments) {
    WallClock::Skip(arguments.Number(0, -longestSkip, longestSkip));
}

void Driver::Sandbox(Arguments arguments) {
    Platform::Outcomes::Set(arguments.Text(0), arguments.Text(1));
}

void Driver::Heard(Arguments) {
    answer.update(hearing.Take());
    answer["now"] = WallClock::UtcNow().IsoText();
}

void Driver::Shot(Arguments arguments) {
    const std::string file = arguments.Text(0);
    // Made by the first shot and kept. In the class the surface is declared before the game and
    // the renderer after it, so the renderer is destroyed first and the surface last.
    if (!surface) surface.emplace();
    if (!renderer) renderer.emplace(Renderer::Purpose::Stills);
    renderer->DrawFrame();
    SavePng(renderer->Read(), file);
}
