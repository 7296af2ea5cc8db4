#pragma once

#include "platform/ads/BackfillNetwork.h"
#include "platform/sandbox/Replies.h"

namespace Platform {

/// Has a house ad for every request whose floor it can pay. It always reports on the main thread.
class BackfillSandbox final : public BackfillNetwork {
public:
    /// What it pays for a thousand showings, in US cents.
    static constexpr int priceInCents = 2000;

    void SetPausesAppInBackground(bool) override {}
    void SetReportsOnMainThread(bool) override {}
    void Initialize(std::function<void(bool)> onDone) override;
    void LoadInterstitial(const std::string& unitId, const Extras& extras, OnLoaded onLoaded) override;
    void LoadRewarded(const std::string& unitId, const Extras& extras, OnLoaded onLoaded) override;

private:
    void Load(bool isRewarded, const Extras& extras, OnLoaded onLoaded);

    Replies replies;
    int turn = 0;
};

}  // namespace Platform
