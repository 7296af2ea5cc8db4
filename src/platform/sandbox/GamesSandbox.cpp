/*
 * Keeps one player's name and best scores in a state file and shows the sheets that use them.
 * Signing in, reporting and showing the leaderboard go through Request, which says yes only if the
 * switchboard does, Activate has been called and the device is online. Reports and the leaderboard
 * also need isSignedIn, which starts out false, so SignIn comes first even when a name is already
 * stored.
 */
#include "platform/sandbox/GamesSandbox.h"

#include <utility>

#include "common/JsonRead.h"
#include "engine/system/Device.h"
#include "platform/sandbox/GamesSheets.h"

namespace Platform {
namespace {

constexpr char nameKey[] = "playerName";
constexpr char scoresKey[] = "bestScores";

}  // namespace

void GamesSandbox::Request(std::function<void(bool)> onAnswer) {
    replies.Answer("games", [this, onAnswer = std::move(onAnswer)](bool succeeded) {
        onAnswer(succeeded && isActive && Engine::Device::IsOnline());
    });
}

void GamesSandbox::SignIn(Prompt prompt, std::function<void(bool)> onDone) {
    Request([this, prompt, onDone = std::move(onDone)](bool reached) {
        isSignedIn = reached && !PlayerName().empty();
        // A stored name signs the player in without a sheet. The sheet opens only for IfNeeded,
        // and not while another is showing.
        if (!reached || isSignedIn || prompt == Prompt::Never || isShowing) return onDone(isSignedIn);
        AskForName(onDone);
    });
}

void GamesSandbox::AskForName(const std::function<void(bool)>& onDone) {
    isShowing = true;
    ShowGamesSignIn([this, onDone](const std::optional<std::string>& name) {
        isShowing = false;
        isSignedIn = name.has_value();
        if (name) state.Set(nameKey, *name);
        replies.After(0, [this, onDone] { onDone(isSignedIn); });
    });
}

void GamesSandbox::ReportScore(const std::string& leaderboardId, std::int64_t score) {
    if (!isSignedIn) return;
    Request([this, leaderboardId, score](bool reached) {
        Json scores = state.Get(scoresKey).is_object() ? state.Get(scoresKey) : Json::object();
        // Scores only rise: with 12 stored, a report of 9 or 12 changes nothing and 13 replaces
        // it.
        if (!reached || score <= JsonRead::Int64(scores, leaderboardId)) return;
        scores[leaderboardId] = score;
        state.Set(scoresKey, scores);
    });
}

void GamesSandbox::ShowLeaderboards() {
    if (!isSignedIn) return;
    Request([this](bool reached) {
        // Tests and sets the flag in one step, so the second of two quick taps finds it true and
        // stops here.
        if (!reached || std::exchange(isShowing, true)) return;
        ShowGamesLeaderboard(PlayerName(), BestScore(), [this] { isShowing = false; });
    });
}

std::string GamesSandbox::PlayerName() const {
    return JsonRead::AsString(state.Get(nameKey)).value_or("");
}

/// The game has one leaderboard, so the sheet has one page.
std::int64_t GamesSandbox::BestScore() const {
    const Json& scores = state.Get(scoresKey);
    // front needs at least one element, so an empty value has to be caught first.
    return scores.empty() ? 0 : JsonRead::AsInt64(scores.front()).value_or(0);
}

}  // namespace Platform
