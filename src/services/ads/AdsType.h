/*
 * Names the ad formats; NUM comes last and equals their count, 3.
 */
#pragma once

namespace AFramework::Ads {

enum class AdsType { Banner, Interstitial, RewardedVideo, NUM };

}  // namespace AFramework::Ads
