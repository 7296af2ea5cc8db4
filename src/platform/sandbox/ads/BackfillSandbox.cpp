/*
 * Loads house ads and shows each at most once as a full screen. Load hands out a HeldAd; its Show
 * answers through the network's Replies, opens the ad and then raises its events. Each HeldAd
 * refers to those Replies and must not outlive the network.
 */
#include "platform/sandbox/ads/BackfillSandbox.h"

#include "engine/core/TextForms.h"
#include "engine/system/Device.h"
#include "platform/sandbox/Outcomes.h"
#include "platform/sandbox/ads/HouseAds.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr char service[] = "backfill";
constexpr double shelfLifeSeconds = 3600;
/// From cents for a thousand showings to millionths of a dollar for one.
constexpr int microsPerCent = 10;

// Shared ownership lets the pending answers and the open sheet keep the ad alive when the caller
// lets go of it.
class HeldAd final : public BackfillAd, public std::enable_shared_from_this<HeldAd> {
public:
    HeldAd(Replies& replies, const HouseAd& ad, bool isRewarded) : replies(replies), ad(ad), isRewarded(isRewarded) {}

    bool CanShow() const override {
        return !isUsed && Time::Elapsed(Clock::Real) < expiry && !Outcomes::Is(service, "expired");
    }

    void Show(Action onReward) override {
        // Asked before `isUsed` is set, which would make it false. The ad is used up even when
        // showing it fails.
        const bool couldShow = CanShow();
        isUsed = true;
        replies.Answer(service, [self = shared_from_this(), couldShow, onReward](bool succeeded) {
            if (!succeeded || !couldShow) return self->onFailedToOpen.Raise("The ad could not be shown.");
            self->Open(onReward);
        });
    }

    AdResponseInfo ResponseInfo() const override { return {ad.headline, "house"}; }

private:
    void Open(const Action& onReward) {
        const auto self = shared_from_this();
        const auto close = [self, onReward](bool watchedToEnd) {
            // The reward is queued first, so it arrives before onClosed; both come in the same
            // frame.
            if (watchedToEnd && onReward) self->replies.After(0, onReward);
            self->replies.After(0, [self] { self->onClosed.Raise(); });
        };
        ShowFullScreen({ad, isRewarded, [self] { self->onClicked.Raise(); }, close});
        onOpened.Raise();
        onImpression.Raise();
        // 2000 cents for a thousand showings times 10 is 20000 micros, or 0.02 dollars for this
        // one.
        onPaid.Raise({BackfillSandbox::priceInCents * microsPerCent, "Precise", "USD"});
    }

    Replies& replies;
    const HouseAd& ad;
    bool isRewarded = false;
    bool isUsed = false;
    double expiry = Time::Elapsed(Clock::Real) + shelfLifeSeconds;
};

}  // namespace

void BackfillSandbox::Initialize(std::function<void(bool)> onDone) {
    replies.Answer(service, std::move(onDone));
}

void BackfillSandbox::LoadInterstitial(const std::string&, const Extras& extras, OnLoaded onLoaded) {
    Load(false, extras, std::move(onLoaded));
}

void BackfillSandbox::LoadRewarded(const std::string&, const Extras& extras, OnLoaded onLoaded) {
    Load(true, extras, std::move(onLoaded));
}

void BackfillSandbox::Load(bool isRewarded, const Extras& extras, OnLoaded onLoaded) {
    // A missing or unreadable floor counts as 0 and so refuses nothing.
    const int floor = extras.contains(floorExtra) ? TextForms::ParseInt(extras.at(floorExtra)).value_or(0) : 0;
    replies.Answer(service, [=, this](bool succeeded) {
        if (!succeeded || !Device::IsOnline()) return onLoaded(nullptr, "The network cannot be reached.");
        if (floor > priceInCents) return onLoaded(nullptr, fmt::format("No ad pays {} cents.", floor));
        // `turn` moves on only when an ad is handed out, so failed requests do not skip one.
        onLoaded(std::make_shared<HeldAd>(replies, HouseAd::Number(turn++), isRewarded), {});
    });
}

}  // namespace Platform
