#pragma once

#include "engine/core/RunStatics.h"
#include "engine/ui/Canvas.h"
#include "services/framework/SceneSingleton.h"

/// The opaque strip that the banner ad stands on, and a bar that can tell the player that there is no internet.
class BannerCalculator final : public SceneSingleton<BannerCalculator> {
public:
    static bool IsTablet();
    static bool HasInternet();
    /// In canvas units. Screens keep this much of their bottom free.
    static float StripHeight();
    static void OnBannerLoaded();

    void Calculate();
    /// Unless ads are removed.
    void ShowBannerBackgroud();
    void HideBannerBackground() { BannerBackground->SetActive(false); }
    void HideNoInternetBanner() { BannerParent->SetActive(false); }

    /// Shows the bar to a player who is offline and has ads.
    void CheckAndShowTop();
    /// For a few seconds.
    void ShowTop();
    void HideTop();

    static inline bool IS_BANNER_LOADED = false;
    static inline const bool kept = Engine::RunStatics::Keep(IS_BANNER_LOADED);

    Engine::Handle<Engine::Object> BannerBackground;
    /// Stands in for the banner until one has loaded.
    Engine::Handle<Engine::Object> BannerParent;
    Engine::Handle<Engine::CanvasGroup> Top;

private:
    void Start() override;
};
