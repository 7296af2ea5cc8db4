/*
 * Plays the game by exchanging JSON with a driver process, one line out and one line back. Try
 * makes a single exchange and starts the driver when there is none; Send adds the check for a
 * refusal and then calls Listen, which gathers what the game emitted and the driver's clock. The
 * waits loop over See and Wait, so they go through Send too. The options' time and the remote
 * values outlive the process, which lets the next one carry on from them.
 */
#include "support/Journey.h"

#include <fmt/format.h>

#include <regex>
#include <thread>

namespace {

constexpr double glanceSeconds = 0.1;

template <class Entry>
void Append(std::vector<Entry>& list, const Json& entries) {
    for (const Json& entry : entries) list.push_back(entry.get<Entry>());
}

// Keeps the last 6000 bytes: a log of 10000 is cut from offset 4000, while one of 50 subtracts its
// own length and is kept from 0.
std::string Tail(const std::string& log) {
    constexpr std::size_t longest = 6000;
    return "\n---- The driver's log ends:\n" + log.substr(log.size() - std::min(log.size(), longest));
}

}  // namespace

// The screen is read before the answer is moved from, because members initialize in the order of
// their declaration and screen comes before answer. Reordering them in the struct would break
// this.
View::View(Json seen) : screen(seen.at("screen")), answer(std::move(seen)) {
    objects = answer.at("objects");
    Append(popups, answer.at("popups"));
    Append(texts, answer.at("texts"));
    for (const Json& button : answer.at("buttons")) {
        buttons.push_back({button.at("name"), button.at("text"), button.at("enabled"), button.at("x"), button.at("y")});
    }
}

bool View::HasText(std::string_view text) const {
    return std::ranges::count(texts, text) > 0;
}

bool View::HasTextWith(std::string_view part) const {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

bool View::HasPopup(std::string_view name) const {
    return std::ranges::count(popups, name) > 0;
}

bool View::HasButton(std::string_view name) const {
    return std::ranges::count(buttons, name, &Button::name) > 0;
}

// The pattern must match a whole text, so "12:34" gives 12 * 60 + 34 = 754, while "1:05" and "Time
// 12:34" are passed over. The first match wins.
int View::ClockSeconds() const {
    static const std::regex clock(R"((\d\d):(\d\d))");
    std::smatch parts;
    for (const std::string& text : texts) {
        if (std::regex_match(text, parts, clock)) return std::stoi(parts[1]) * 60 + std::stoi(parts[2]);
    }
    throw std::runtime_error("No clock is showing");
}

bool View::CanTap(std::string_view name) const {
    return std::ranges::any_of(buttons, [&](const Button& button) { return button.name == name && button.enabled; });
}

const View::Button& View::ButtonNamed(std::string_view name) const {
    const auto found = std::ranges::find(buttons, name, &Button::name);
    if (found == buttons.end())
        throw std::runtime_error(fmt::format("No {} on {}", name, testing::PrintToString(*this)));
    return *found;
}

std::ostream& operator<<(std::ostream& stream, const View& view) {
    stream << "screen " << view.screen << ", popups " << Json(view.popups) << "\n  texts " << Json(view.texts);
    stream << "\n  buttons";
    for (const auto& button : view.buttons) stream << " " << button.name << (button.enabled ? "" : "(disabled)");
    return stream;
}

std::vector<Json> Overheard::Events(std::string_view name, std::string_view sink) const {
    std::vector<Json> found;
    for (const Json& event : events) {
        if (event.at("name") == name && event.at("sink") == sink) found.push_back(event.at("params"));
    }
    return found;
}

Journey::Journey(JourneyOptions options) : options(std::move(options)) {}

// An exception that left the destructor would end the whole test program, so what Quit throws
// becomes a failure of this test.
Journey::~Journey() {
    try {
        Quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

void Journey::Start() {
    std::vector<std::string> arguments = {"--data", DataFolder(), "--now", options.now};
    arguments.push_back(fmt::format("--seed={}", options.seed));
    std::ranges::copy(options.arguments, std::back_inserter(arguments));
    driver.emplace("oaken-drive", arguments, std::vector{"TZ=" + options.timeZone});
    // The driver is already set here, so this command does not start another one. The values stay
    // null until Remote is called.
    if (!remote.is_null()) Do({"remote", remote});
}

void Journey::Remote(const std::map<std::string, std::string>& values) {
    Do({"remote", values});
    // Kept only once the driver has accepted them, so a later Start does not repeat refused
    // values.
    remote = values;
}

void Journey::Quit() {
    if (!driver) return;
    const int exitCode = driver->Finish();
    const std::string log = driver->Log();
    // Reset before either throw below, so that the destructor's Quit finds no driver and does not
    // report the same end twice. The exit code and the log are read through the driver and must be
    // taken first.
    driver.reset();
    if (exitCode != 0) throw std::runtime_error(fmt::format("The driver ended with {}{}", exitCode, Tail(log)));
    // No answer can tell of what was caught while quitting.
    if (!options.expectsErrors && log.find("[critical]") != std::string::npos) {
        throw std::runtime_error("The engine caught an exception" + Tail(log));
    }
}

void Journey::Kill() {
    driver.reset();
}

// Goes round Send, so neither the answer nor any news is read: the options keep the time of the
// last Listen, and the next process starts from there.
void Journey::KillDuring(const Json& command, std::chrono::microseconds after) {
    if (!driver) Start();
    driver->WriteLine(command.dump());
    std::this_thread::sleep_for(after);
    driver.reset();
}

void Journey::Launch() {
    BeginLaunch();
    // The condition acts as well as looks. Both buttons are checked against the glance taken
    // before any tap, and the scene is judged again only on the next glance.
    WaitUntil("the loading scene to end", [this](const View& view) {
        if (view.answer["scene"] != "Loading") return true;
        for (const char* button : {"Loading/Accept", "Sandbox/Accept"}) {
            if (view.CanTap(button)) Tap(button);
        }
        return false;
    });
}

void Journey::Relaunch() {
    Quit();
    Launch();
}

void Journey::TapWhenReady(const std::string& button) {
    std::optional<std::pair<int, int>> lastPlace;
    WaitUntil(button + " to be ready", [&](const View& view) {
        if (!view.CanTap(button)) return false;
        const std::pair place{view.ButtonNamed(button).x, view.ButtonNamed(button).y};
        // A button that pulses or sways never rests altogether.
        constexpr int swayPixels = 6;
        // Compares with the last glance in which the button could be tapped, so it takes at least
        // two. A move from (100, 200) to (103, 204) is 5 pixels and counts as rest; one to (106,
        // 208) is 10 and waits for another glance.
        const auto before = std::exchange(lastPlace, place);
        return before && std::hypot(place.first - before->first, place.second - before->second) <= swayPixels;
    });
    Tap(button);
}

View Journey::WaitUntil(const std::string& what, const std::function<bool(const View&)>& holds, double seconds) {
    // Holds what the previous glance found. The exchange below yields that old value while storing
    // the new one, so the close button is tapped only when two glances in a row show a finished
    // ad.
    bool sawFinishedAd = false;
    // Adds up the time asked of the driver instead of reading a clock, so slow answers do not use
    // up the limit. The condition is tested before the limit, so even 0 seconds allows one look.
    for (double waited = 0;; waited += glanceSeconds) {
        View view = See();
        if (holds(view)) return view;
        if (waited >= seconds)
            Fail(fmt::format("Waited {} s for {}, on {}", seconds, what, testing::PrintToString(view)));
        // A caller that waits for the close button itself needs two glances to see it at rest.
        if (std::exchange(sawFinishedAd, view.HasFinishedAd()) && sawFinishedAd) Tap("Sandbox/Close");
        Wait(glanceSeconds);
    }
}

View Journey::WaitForScreen(const std::string& name, double seconds) {
    return WaitUntil(
        "the screen " + name, [&](const View& view) { return view.screen == name; }, seconds);
}

View Journey::WaitForPopup(const std::string& name, double seconds) {
    return WaitUntil(
        "the popup " + name, [&](const View& view) { return view.HasPopup(name); }, seconds);
}

View Journey::WaitForButton(const std::string& name, double seconds) {
    return WaitUntil(
        "the button " + name, [&](const View& view) { return view.CanTap(name); }, seconds);
}

View Journey::WaitForText(const std::string& text, double seconds) {
    return WaitUntil(
        "the text " + text, [&](const View& view) { return view.HasText(text); }, seconds);
}

Json Journey::Send(const Json& command) {
    Json answer = Try(command);
    if (answer.at("ok") != true) Fail(fmt::format("{} was refused: {}", command.dump(), answer.value("error", "")));
    // Surfaces an exception that the engine caught at the command after which it is first heard,
    // rather than at some later one.
    Listen();
    return answer;
}

Json Journey::Try(const Json& command) {
    if (!driver) Start();
    driver->WriteLine(command.dump());
    const auto line = driver->ReadLine();
    // The driver object stays in place after Finish, since Fail still reads the log through it.
    if (!line) Fail(fmt::format("The driver ended with {} during {}", driver->Finish(), command.dump()));
    return Json::parse(*line);
}

void Journey::Listen() {
    // Uses Try because Send calls Listen, which would recurse without end.
    const Json news = Try(Json::array({"heard"}));
    options.now = news.at("now");
    Append(heard.events, news.at("events"));
    Append(heard.sounds, news.at("sounds"));
    Append(heard.haptics, news.at("haptics"));
    Append(heard.links, news.at("links"));
    Append(heard.errors, news.at("errors"));
    // Looks only at the errors of this exchange, which are already in the heard list by now, so
    // Heard still returns them after the throw.
    if (!options.expectsErrors && !news.at("errors").empty()) Fail("The engine caught " + news.at("errors").dump());
}

// Dereferences the driver unchecked, so call it only while there is one, even if its program has
// ended.
void Journey::Fail(const std::string& complaint) const {
    throw std::runtime_error(complaint + Tail(driver->Log()));
}
