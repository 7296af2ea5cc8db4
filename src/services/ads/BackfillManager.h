#pragma once

#include <optional>

#include "engine/core/RunStatics.h"
#include "engine/scene/Component.h"
#include "platform/ads/BackfillNetwork.h"
#include "services/ads/AdsType.h"

namespace AFramework::Ads {

/// Asks a second network to beat the price of each interstitial that the mediation network has loaded. It does nothing
/// unless the remote configuration switches the dynamic floor on. A bid is in US dollars for one showing.
class BackfillManager final : public Engine::Component {
public:
    using Callback = std::function<void(bool)>;

    static inline Engine::Handle<BackfillManager> I;

    /// The call that starts the network still answers false.
    bool CheckCanUseBackFill();
    /// Also while it is starting.
    static bool SdkReady() { return _isInitialized.has_value(); }

    /// Ignored while a request is in flight, or an ad that can still be shown is held.
    void RequestInterstitialAds(double bidValue);
    bool IsInterstitialAvailable();
    /// The callback gets true when the ad has closed, false when it cannot be shown.
    bool ShowInterstitialAds(Callback callback, const std::string& reason);
    /// Forgets an interstitial that was to be shown and never opened. Its callback is not called.
    void AbandonInterstitial();

    void RequestRewardedAds(double bidValue);
    bool IsRewardedAdsAvailable();
    /// The callback gets whether the reward was earned.
    bool ShowRewardedAds(Callback callback, const std::string& reason);

    static void TrackPaidAdEvents(const Platform::PaidValue& value, const std::string& adUnit, AdsType adsType,
                                  const Platform::AdResponseInfo& response);

    std::string InterstitialId;
    std::string RewardedId;

private:
    /// The one ad of a type that is requested, held or showing.
    struct Slot {
        bool CanShow() const { return data && data->CanShow(); }
        void Drop();
        /// Tells the callback, if it has not been told.
        void End(bool result);

        AdsType type = AdsType::Interstitial;
        std::shared_ptr<Platform::BackfillAd> data = {};
        std::vector<Engine::Subscription> handlers = {};
        /// For the interstitial this lasts until its ad has been shown.
        bool loading = false;
        Callback endCallback = {};
        std::string reason = {};
    };

    void Awake() override { I = this; }
    void Start() override;

    void OnInterstitialLoaded(std::shared_ptr<Platform::BackfillAd> ad, const std::string& error);
    void RegisterInterEventHandlers();
    void RegisterRewardedEventHandlers();
    static void RegisterEventHandlers(Slot& slot, const std::string& unitId);
    static bool Show(Slot& slot, Callback callback, const std::string& reason, Engine::Action onReward);

    /// Empty: not started, or failed. False: starting.
    static inline std::optional<bool> _isInitialized;
    static inline const bool kept = Engine::RunStatics::Keep(_isInitialized);
    Slot interstitial{AdsType::Interstitial};
    Slot rewarded{AdsType::RewardedVideo};
    double mLatestBidValue = 0;
};

}  // namespace AFramework::Ads
