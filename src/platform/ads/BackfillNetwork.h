#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "platform/Service.h"

namespace Platform {

struct PaidValue {
    std::int64_t micros = 0;
    std::string precision;
    std::string currencyCode;
};

struct AdResponseInfo {
    std::string text;
    /// The network that served the ad; may be empty.
    std::string adapterName;
};

/// A loaded full-screen ad. It can be shown once, and not after it has expired. Letting go of it destroys it.
class BackfillAd {
public:
    virtual ~BackfillAd() = default;

    virtual bool CanShow() const = 0;
    /// A rewarded ad calls `onReward`, if it was earned, before it reports that it closed.
    virtual void Show(Engine::Action onReward) = 0;
    virtual AdResponseInfo ResponseInfo() const = 0;

    Engine::Event<> onOpened, onImpression, onClicked, onClosed;
    Engine::Event<std::string> onFailedToOpen;
    Engine::Event<PaidValue> onPaid;
};

/// A second ad network, which is asked to beat a price. The app is paused for as long as one of its ads is open.
class BackfillNetwork : public Service<BackfillNetwork> {
public:
    /// The extra that holds the least price for a thousand showings, in US cents.
    static constexpr char floorExtra[] = "rusd";

    using Extras = std::map<std::string, std::string>;
    /// The ad, or else null and an error.
    using OnLoaded = std::function<void(std::shared_ptr<BackfillAd> ad, const std::string& error)>;

    /// The two options; each may be set at any time before the first request.
    virtual void SetPausesAppInBackground(bool pauses) = 0;
    virtual void SetReportsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(std::function<void(bool succeeded)> onDone) = 0;
    virtual void LoadInterstitial(const std::string& unitId, const Extras& extras, OnLoaded onLoaded) = 0;
    virtual void LoadRewarded(const std::string& unitId, const Extras& extras, OnLoaded onLoaded) = 0;
};

}  // namespace Platform
