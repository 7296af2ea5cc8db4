/*
 * Keeps the offerwall service connected, shows its content and turns the balance earned there into
 * coins. Init connects and subscribes, and Update reconnects and repeats a failed video request.
 * Coins take a longer path: a balance is announced, SpendAllBalance stores the amount, SendSpend
 * asks the service to take it, and OnSpent adds it to the pending reward. The stored amount marks
 * a spend that is not settled, and survives a restart; spendTimeOut marks one that is waiting for
 * its answer now.
 */
#include "services/ads/OfferwallManager.h"

#include "common/Crypto.h"
#include "engine/Engine.h"
#include "engine/resources/Assets.h"
#include "platform/ads/OfferwallService.h"
#include "screens/chests/PendingReward.h"

using namespace Engine;
using Platform::OfferwallService;

namespace {

constexpr char videoPlacementName[] = "video_unit";
constexpr float checkSeconds = 6;
constexpr float spendPatienceSeconds = 10;
/// The amount and the id of a spend whose outcome is not known. They are on the disk before the service hears of it.
constexpr char spendingKey[] = "OfferwallSpending";
constexpr char spendingIdKey[] = "OfferwallSpendingId";
constexpr std::size_t spendIdBytes = 12;

OfferwallService& Service() {
    return *OfferwallService::Installed();
}

// The generic lambda takes and ignores further arguments, so one logger fits events with different
// parameters.
auto Logging(const char* what) {
    return [what](const std::string& detail, auto...) { Log::Info("OfferwallManager - {}: {}", what, detail); };
}

}  // namespace

void OfferwallManager::Init() {
    // A second call finds the flag set and returns, so the listeners are not added twice.
    const bool wasEnabled = std::exchange(sdkEnable, true);
    if (wasEnabled || !OfferwallService::Installed()) return;
    InitSDK();
    Listen(Service().onConnectSuccess, [this] { OnConnected(); });
    Listen(Service().onConnectFailure, [this] { isInitalizing = false; });
    ListenToContent();
    ListenToCurrency();
}

void OfferwallManager::InitSDK() {
    if (!OfferwallService::Installed()) return;
    // Set until the service reports an outcome, so that Update does not connect again in the
    // meantime.
    isInitalizing = true;
    Service().Connect(Assets::SettingText("offerwall.sdkKey"));
}

void OfferwallManager::Update() {
    currentTime += Time::Delta();
    if (currentTime < checkSeconds) return;
    currentTime = 0;
    if (!sdkEnable || !OfferwallService::Installed()) return;
    // Checked about every 6 seconds of play. A failed connection has cleared isInitalizing, so it
    // is tried again here.
    if (!Service().IsConnected() && !isInitalizing) {
        Log::Info("OfferwallManager -InitSDK ");
        InitSDK();
    }
    if (videoRequestFailed) RequestVideo();
}

void OfferwallManager::OnConnected() {
    // Just the first connection requests the video. After a reconnection, a dismissal or a failed
    // request leads to the next one.
    if (!std::exchange(hasPlacements, true)) RequestVideo();
    isInitalizing = false;
}

// ---- Content

void OfferwallManager::ListenToContent() {
    Listen(Service().onRequestSuccess, std::bind_front(&OfferwallManager::OnRequestSuccess, this));
    Listen(Service().onRequestFailure, std::bind_front(&OfferwallManager::OnRequestFailure, this));
    Listen(Service().onContentReady, Logging("content ready"));
    Listen(Service().onContentShow, Logging("content shown"));
    Listen(Service().onContentDismiss, std::bind_front(&OfferwallManager::OnContentDismiss, this));
    Listen(Service().onClick, Logging("click"));

    // Purchase and reward requests are completed without giving anything: coins reach the player
    // through the balance alone.
    const auto grantNothing = [](const std::string& requestId) {
        Log::Info("OfferwallManager - action request: {}", requestId);
        Service().CompleteAction(requestId);
    };
    Listen(Service().onPurchaseRequest, grantNothing);
    Listen(Service().onRewardRequest, grantNothing);
}

void OfferwallManager::ShowOfferwall() {
    if (hasPlacements) Service().RequestContent(offerwallPlacementName);
}

void OfferwallManager::ShowVideo() {
    if (hasPlacements && Service().IsContentAvailable(videoPlacementName) &&
        Service().IsContentReady(videoPlacementName))
        Service().ShowContent(videoPlacementName);
}

void OfferwallManager::RequestVideo() {
    // Cleared before the request, so that a failure reported during the call is kept for the next
    // check.
    videoRequestFailed = false;
    Service().RequestContent(videoPlacementName);
}

void OfferwallManager::OnRequestSuccess(const std::string& placement) {
    // A request can succeed and still bring no content, so success alone does not allow showing
    // it.
    if (!Service().IsContentAvailable(placement)) return Log::Info("OfferwallManager - no content for {}", placement);
    if (placement == videoPlacementName) {
        contentIsReadyForPlacement = true;
    } else if (placement == offerwallPlacementName) {
        // The offerwall was asked for by the player and opens as soon as it arrives, while a video
        // waits for ShowVideo.
        onOWShow.Raise();
        Service().ShowContent(placement);
    }
}

void OfferwallManager::OnRequestFailure(const std::string& placement, const std::string& error) {
    Log::Error("OfferwallManager - request for {} failed: {}", placement, error);
    if (placement == videoPlacementName) videoRequestFailed = true;
    if (placement == offerwallPlacementName) onOWShowFailed.Raise();
}

void OfferwallManager::OnContentDismiss(const std::string& placement) {
    contentIsReadyForPlacement = false;
    if (placement == videoPlacementName) RequestVideo();
    if (placement == videoPlacementName || placement == offerwallPlacementName) onOWDismissed.Raise();
}

// ---- Currency

void OfferwallManager::ListenToCurrency() {
    Listen(Service().onAwarded, Logging("awarded"));
    Listen(Service().onAwardFailure, Logging("award failed"));
    Listen(Service().onSpent, [this](const std::string& currency, int balance) {
        Log::Info("OfferwallManager - spent; {} left: {}", currency, balance);
        OnSpent();
    });
    // A failure may have taken the coins, so the spend is asked for again later; a refusal has not.
    Listen(Service().onSpendFailure, std::bind_front(&OfferwallManager::OnSpendFailure, this));
    Listen(Service().onSpendRefused, [this](const std::string& error) {
        // Forgotten before the failure is raised, so a listener that spends again starts a new
        // spend instead of repeating the refused one.
        ForgetSpend();
        OnSpendFailure(error);
    });
    Listen(Service().onBalance, [this](const std::string& currency, int balance) {
        Log::Info("OfferwallManager - balance of {}: {}", currency, balance);
        OnBalance(balance);
    });
    Listen(Service().onBalanceFailure, Logging("balance failed"));
    Listen(Service().onEarned, Logging("earned"));
}

void OfferwallManager::CheckNewBalance() {
    if (hasPlacements) Service().RequestBalance();
}

void OfferwallManager::OnBalance(int balance) {
    // While a spend is under way, a balance may date from before or after it, and would announce
    // the same coins again.
    if (spendTimeOut.IsActive()) return;
    if (const int unsettled = Settings::GetInt(spendingKey); unsettled > 0) {
        // A spend stored without an id, by an older version, can only be told by the balance, which only a spend
        // lowers. Since more may have been earned meanwhile, the balance cannot tell the rest: those are asked again.
        if (Settings::GetString(spendingIdKey).empty() && balance < unsettled) return OnSpent();
        return SendSpend();
    }
    if (balance <= 0) return;
    currencyToSpend = balance;
    onOWRewardAwardReady.Raise();
}

void OfferwallManager::SpendAllBalance() {
    if (spendTimeOut.IsActive()) return;
    // A spend whose outcome is not known goes first, so that there is never more than one.
    if (Settings::GetInt(spendingKey) <= 0) {
        if (currencyToSpend <= 0) return;
        Settings::SetInt(spendingKey, currencyToSpend);
        // The previous id goes, so that SendSpend draws a new one. Under an old id the service
        // could take this spend for one already made.
        Settings::Delete(spendingIdKey);
    }
    SendSpend();
}

// Under the same id as before, so that the service takes a spend that went through only once.
void OfferwallManager::SendSpend() {
    // Twelve random bytes make an id of 24 hex digits. It is stored beside the amount and stays
    // until the spend is forgotten.
    if (Settings::GetString(spendingIdKey).empty())
        Settings::SetString(spendingIdKey, Crypto::Hex(Crypto::RandomBytes(spendIdBytes)));
    // Amount and id are copied now, since the settings may have changed when this runs. The
    // service is asked after the commit, so a crash at any point after the request leaves a record
    // to repeat.
    Settings::AfterCommit([amount = Settings::GetInt(spendingKey), id = Settings::GetString(spendingIdKey)] {
        if (OfferwallService::Installed()) Service().Spend(amount, id);
    });
    // The timer also serves as the sign that a spend is under way. When it runs out after 10
    // seconds the record stays, and the next balance or SpendAllBalance sends the same id again.
    spendTimeOut = Tweens::After(*this, spendPatienceSeconds, [this] { OnSpendFailure("no answer"); });
    onOWRewardAwardProcessing.Raise();
}

void OfferwallManager::ForgetSpend() {
    Settings::Delete(spendingKey);
    Settings::Delete(spendingIdKey);
}

void OfferwallManager::OnSpent() {
    const int amount = Settings::GetInt(spendingKey);
    // A repeated answer finds no stored amount and credits nothing. One that comes after the
    // time-out still finds it and is credited, although a failure has been raised before.
    if (amount <= 0) return;
    spendTimeOut.Kill();
    ForgetSpend();
    // Added before the event is raised, so the coins do not depend on a listener.
    PendingReward::Offerwall.Add({.coins = amount});
    onOWRewardAwarded.Raise(amount);
}

void OfferwallManager::OnSpendFailure(const std::string& error) {
    Log::Error("OfferwallManager - spend failed: {}", error);
    // Ends the wait but leaves the stored spend alone, since its outcome is still open unless the
    // service refused it.
    spendTimeOut.Kill();
    onOWRewardAwardFailed.Raise();
}
