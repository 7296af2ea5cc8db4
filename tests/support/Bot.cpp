/*
 * Plays by a loop of looking, deciding, at most a few taps and a short wait. `EnterLevel` presses
 * its way through the menus to a level; `Win`, `Match` and `Hold` hand `Play` a strategy that
 * picks the next toy and a condition that ends the loop. Decisions rest on a fresh `View` each
 * round, and the bot itself remembers no moves.
 */
#include "support/Bot.h"

#include <sstream>

namespace {

constexpr double thinkingTime = 0.25;
// With 0.25 seconds a move, a loop gives up after about 150 seconds.
constexpr int mostMoves = 600;
constexpr std::size_t holderSlots = 7;

// Toys without a position are left out, so what a strategy picks has an `x` to tap.
std::vector<Json> Visible(const View& view) {
    std::vector<Json> toys;
    std::ranges::copy_if(view.objects, std::back_inserter(toys), [](const Json& toy) { return !toy["x"].is_null(); });
    return toys;
}

// A toy that is itself in the list counts too, which is why a pair in sight needs more than 1 and
// a held partner more than 0.
std::ptrdiff_t CountLike(const Json& toy, const std::vector<Json>& toys) {
    return std::ranges::count_if(toys, [&](const Json& other) { return other["type"] == toy["type"]; });
}

/// The partner of a held toy, or one of a pair in sight, or else any toy, to dig.
Json TowardsAPair(const View& view) {
    const std::vector<Json> visible = Visible(view);
    const std::vector<Json> held = Bot::Held(view);
    for (const Json& toy : visible) {
        if (CountLike(toy, held) > 0) return toy;
    }
    // With six toys held, one without a partner would fill the seventh slot and lose the level.
    // The null answer makes `Play` wait for another view instead.
    if (held.size() + 1 >= holderSlots) return {};
    for (const Json& toy : visible) {
        if (CountLike(toy, visible) > 1) return toy;
    }
    return visible.empty() ? Json() : visible.front();
}

// Has no guard for the last slot, so `Hold` can fill the holder on purpose.
Json AwayFromAPair(const View& view) {
    const std::vector<Json> held = Bot::Held(view);
    for (const Json& toy : Visible(view)) {
        if (CountLike(toy, held) == 0) return toy;
    }
    return {};
}

[[noreturn]] void GiveUp(const char* why, const View& view) {
    std::ostringstream complaint;
    complaint << why << ": " << view;
    throw std::runtime_error(complaint.str());
}

}  // namespace

std::vector<Json> Bot::Held(const View& view) {
    std::vector<Json> toys;
    std::ranges::copy_if(view.objects, std::back_inserter(toys), [](const Json& toy) { return toy["held"] == true; });
    return toys;
}

View Bot::EnterLevel(double seconds, std::vector<std::string> boosters) {
    for (int move = 0; move < mostMoves; ++move) {
        const View view = journey.See();
        if (view.screen == "Game" && view.popups.empty() && !view.objects.empty()) {
            journey.Wait(seconds);
            return journey.See();
        }
        if (view.CanTap("StateBoosterSelect/Play")) {
            // The exchange empties the list, so the boosters are tapped once even if this popup is
            // seen again.
            for (const std::string& booster : std::exchange(boosters, {})) journey.Tap(booster);
        }
        // The order counts: consent and ads come before Play. The booster popup is spared from
        // closing below, because it leads to the level.
        if (!TapAny(view,
                    {"Loading/Accept", "Sandbox/Accept", "Sandbox/Close", "StateBoosterSelect/Play", "Home/Play"}) &&
            view.screen == "Home" && !view.popups.empty() && !view.HasPopup("StateBoosterSelect")) {
            TapAny(view, {(view.popups.back() + "/Close").c_str()});
        }
        journey.Wait(thinkingTime);
    }
    GiveUp("No level began", journey.See());
}

void Bot::Win() {
    Play(TowardsAPair, [](const View& view) { return view.objects.empty(); });
}

void Bot::Match(int pairs) {
    // Held toys are among the objects, so the number falls when a pair leaves, not when a toy is
    // picked up. From 30 toys, 3 pairs leave 24.
    const std::ptrdiff_t left = std::ssize(journey.See().objects) - 2 * pairs;
    Play(TowardsAPair, [left](const View& view) { return std::ssize(view.objects) <= left; });
}

void Bot::Hold(int count) {
    Play(AwayFromAPair, [count](const View& view) { return std::ssize(Held(view)) >= count; });
}

void Bot::Play(Strategy strategy, const std::function<bool(const View&)>& isDone) {
    for (int move = 0; move < mostMoves; ++move) {
        const View view = journey.See();
        // Comes before the check for a lost level, so a goal that is reached counts first.
        if (isDone(view)) return;
        if (view.HasPopup("TimeUp")) GiveUp("The level is lost", view);
        if (view.HasTextWith("Tap the Hint")) {
            TapAny(view, {"Game/Hint"});
        } else if (view.HasTextWith("Tap Freeze")) {
            // Closing an ad takes the whole move; the toy is then chosen anew from the next view.
            TapAny(view, {"Game/FreezeTime"});
        } else if (const Json toy = strategy(view); !TapAny(view, {"Sandbox/Close"}) && !toy.is_null()) {
            journey.Tap(toy["x"], toy["y"]);
        }
        journey.Wait(thinkingTime);
    }
    GiveUp("The bot is stuck", journey.See());
}

bool Bot::TapAny(const View& view, std::span<const char* const> buttons) {
    const auto found = std::ranges::find_if(buttons, [&](const char* name) { return view.CanTap(name); });
    if (found != buttons.end()) journey.Tap(*found);
    return found != buttons.end();
}
