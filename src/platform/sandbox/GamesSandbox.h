#pragma once

#include "platform/games/GamesService.h"
#include "platform/sandbox/Replies.h"
#include "platform/sandbox/StateFile.h"

namespace Platform {

/// A games service with one account, which the player makes by picking a name, and a cast of made-up rivals.
class GamesSandbox final : public GamesService {
public:
    void Activate() override { isActive = true; }
    void SignIn(Prompt prompt, std::function<void(bool)> onDone) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score) override;
    void ShowLeaderboards() override;

private:
    /// Asks the switchboard and the network.
    void Request(std::function<void(bool reached)> onAnswer);
    void AskForName(const std::function<void(bool)>& onDone);
    /// Empty while there is no account.
    std::string PlayerName() const;
    std::int64_t BestScore() const;

    StateFile state{"games"};
    Replies replies;
    bool isActive = false;
    bool isSignedIn = false;
    /// A sheet is open or on its way; an impatient second tap must not stack another on it.
    bool isShowing = false;
};

}  // namespace Platform
