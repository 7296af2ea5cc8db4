#pragma once

#include "services/framework/SceneSingleton.h"

/// The strip behind the banner ad.
class BannerCalculator final : public SceneSingleton<BannerCalculator> {
public:
    void ShowBannerBackgroud() {}
    void HideBannerBackground() {}
};
