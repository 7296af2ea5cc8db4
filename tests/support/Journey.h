#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "common/Json.h"
#include "support/ChildProcess.h"

/// What a player sees at one moment.
struct View {
    struct Button {
        std::string name;
        std::string text;
        bool enabled = false;
        int x = 0;
        int y = 0;
    };

    explicit View(Json answer);

    /// The whole of a text.
    bool HasText(std::string_view text) const;
    bool HasTextWith(std::string_view part) const;
    bool HasPopup(std::string_view name) const;
    /// A full-screen ad has played to its end and waits for "Sandbox/Close".
    bool HasFinishedAd() const { return HasText("Advertisement") && CanTap("Sandbox/Close"); }
    bool HasButton(std::string_view name) const;
    /// The seconds that the level's clock shows; throws when it is not showing.
    int ClockSeconds() const;
    /// In reach and enabled.
    bool CanTap(std::string_view name) const;
    /// Throws when it is not in reach.
    const Button& ButtonNamed(std::string_view name) const;

    std::string screen;
    std::vector<std::string> popups;
    std::vector<std::string> texts;
    std::vector<Button> buttons;
    /// Each {type, model, held, x, y}.
    Json objects;
    Json answer;
};

std::ostream& operator<<(std::ostream& stream, const View& view);

/// What left the game other than through the screen.
struct Overheard {
    /// The parameters of each event of that name that went to the sink.
    std::vector<Json> Events(std::string_view name, std::string_view sink = "cloud") const;

    std::vector<Json> events;
    std::vector<std::string> sounds;
    std::vector<std::string> haptics;
    std::vector<std::string> links;
    std::vector<std::string> errors;
};

struct JourneyOptions {
    std::string now = "2024-03-10T12:00:00Z";
    std::string timeZone = "UTC";
    int seed = 1;
    /// Further options of the driver, such as {"--scene", "gallery"}.
    std::vector<std::string> arguments;
    /// Lets the engine catch exceptions; they are then in Heard().errors.
    bool expectsErrors = false;
};

/// One device with the whole game on it, played through oaken-drive. A refused command, a wait that runs out and an
/// exception that the engine caught throw, which fails the test; so does a driver that ends badly.
class Journey {
public:
    explicit Journey(JourneyOptions options = {});
    ~Journey();

    // ---- The device; these also work before Launch

    /// Null deletes.
    void Set(const std::string& key, const Json& value) { Do({"set", key, value}); }
    /// Null when absent.
    Json Get(const std::string& key) { return Do({"get", key})["value"]; }
    /// Holds for relaunches too.
    void Remote(const std::map<std::string, std::string>& values);
    void Online(bool online) { Do({"online", online}); }
    void Skip(double seconds) { Do({"skip", seconds}); }
    void Sandbox(const std::string& service, const std::string& outcome) { Do({"sandbox", service, outcome}); }

    // ---- The app's life

    /// Accepts the first-run panel and the consent form, and returns in the main scene's first frames.
    void Launch();
    /// Returns in the first scene's first frame.
    void BeginLaunch() { Do({"launch"}); }
    void Foreground(bool foreground) { Do({"foreground", foreground}); }
    /// After either of these the next command starts a new process, on the same folder and where the clock stood.
    void Quit();
    void Kill();
    /// Sends the command and kills the game that long after, whether or not it has answered.
    void KillDuring(const Json& command, std::chrono::microseconds after);
    /// Quits, unless that has happened, and launches.
    void Relaunch();

    // ---- Playing

    void Tap(const std::string& button) { Do({"tap", button}); }
    void Tap(double x, double y) { Do({"tap", x, y}); }
    /// Waits until the button is in reach, enabled and at rest.
    void TapWhenReady(const std::string& button);
    void Drag(double x1, double y1, double x2, double y2, double seconds = 0.3) {
        Do({"drag", x1, y1, x2, y2, seconds});
    }
    void Back() { Do({"back"}); }
    void Type(const std::string& text) { Do({"type", text}); }

    void Wait(double seconds) { Do({"wait", seconds}); }
    /// `what` goes into the complaint when the time runs out. An ad that is in the way is watched and closed.
    View WaitUntil(const std::string& what, const std::function<bool(const View&)>& holds, double seconds = patience);
    View WaitForScreen(const std::string& name, double seconds = patience);
    View WaitForPopup(const std::string& name, double seconds = patience);
    View WaitForButton(const std::string& name, double seconds = patience);
    View WaitForText(const std::string& text, double seconds = patience);

    // ---- Watching

    View See() { return View(Do({"see"})); }
    /// All since the last call.
    Overheard Heard() { return std::exchange(heard, {}); }
    void Shot(const std::filesystem::path& file) { Do({"shot", file.string()}); }
    std::filesystem::path DataFolder() const { return folder.Path() / "data"; }
    /// The driver's process id; none before the first command and after a quit or a kill.
    std::optional<pid_t> DriverId() const { return driver ? std::optional(driver->Id()) : std::nullopt; }

    /// Any command of the driver. Try returns a refusal, where Do and Send throw it.
    Json Do(Json::initializer_list_t command) { return Send(Json::array(command)); }
    Json Send(const Json& command);
    Json Try(const Json& command);

private:
    static constexpr double patience = 30;

    void Start();
    void Listen();
    [[noreturn]] void Fail(const std::string& complaint) const;

    JourneyOptions options;
    TempFolder folder;
    std::optional<ChildProcess> driver;
    Json remote;
    Overheard heard;
};
