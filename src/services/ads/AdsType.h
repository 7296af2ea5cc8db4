#pragma once

namespace AFramework::Ads {

enum class AdsType { Banner, Interstitial, RewardedVideo };

}  // namespace AFramework::Ads
