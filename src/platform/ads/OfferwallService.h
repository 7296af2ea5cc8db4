#pragma once

#include <string>

#include "engine/core/Event.h"
#include "platform/Service.h"

namespace Platform {

/// A wall of advertisers' offers, and the balance that the player has earned there, which its servers keep.
/// Placements go by name. It reports on the main thread, and the app is paused while a placement's content is open.
class OfferwallService : public Service<OfferwallService> {
public:
    using Text = const std::string&;

    virtual void Connect(Text sdkKey) = 0;
    virtual bool IsConnected() const = 0;

    virtual void RequestContent(Text placement) = 0;
    virtual bool IsContentAvailable(Text placement) const = 0;
    virtual bool IsContentReady(Text placement) const = 0;
    /// Uses the content up: it must be requested again.
    virtual void ShowContent(Text placement) = 0;
    /// Answers a purchase request or a reward request.
    virtual void CompleteAction(Text requestId) = 0;

    virtual void RequestBalance() = 0;
    /// Takes `amount` once for each `spendId`: asked again, a spend that has gone through answers as a success and
    /// takes nothing more, so a spend whose answer was lost can be asked for again. It is refused when the balance is
    /// less.
    virtual void Spend(int amount, Text spendId) = 0;

    Engine::Event<> onConnectSuccess, onConnectFailure;
    /// With the placement.
    Engine::Event<Text> onRequestSuccess, onContentReady, onContentShow, onContentDismiss, onClick;
    /// With the placement and the error.
    Engine::Event<Text, Text> onRequestFailure;
    /// With the request's id.
    Engine::Event<Text> onPurchaseRequest, onRewardRequest;
    /// With the currency's name and the new balance; for onEarned, the amount.
    Engine::Event<Text, int> onAwarded, onSpent, onBalance, onEarned;
    /// With the error.
    Engine::Event<Text> onAwardFailure, onBalanceFailure;
    /// With the error. After a failure the spend may have gone through, as when the answer was lost on its way; after
    /// a refusal it has not, and never will under that id.
    Engine::Event<Text> onSpendFailure, onSpendRefused;
};

}  // namespace Platform
