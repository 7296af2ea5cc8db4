/*
 * Sizes the strip behind the banner and shows it at the start, and fades a message in and out at
 * the top when the device is offline. Start and CheckAndShowTop show neither once ads have been
 * removed.
 */
#include "services/ads/BannerCalculator.h"

#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "engine/tween/Tweens.h"
#include "services/ads/AdsManager.h"

using namespace Engine;
using AFramework::Ads::AdsManager;

namespace {

// In density-independent units.
constexpr float phoneStrip = 60;
constexpr float tabletStrip = 107;

constexpr float topFadeSeconds = 0.3f;
constexpr float topStaySeconds = 5;

}  // namespace

bool BannerCalculator::IsTablet() {
    return Screen::IsTablet();
}

bool BannerCalculator::HasInternet() {
    return Device::IsOnline();
}

float BannerCalculator::StripHeight() {
    // With 2 units to the dip, a phone's strip is 60 * 2 = 120 high.
    return (IsTablet() ? tabletStrip : phoneStrip) * Screen::UnitsPerDip();
}

void BannerCalculator::OnBannerLoaded() {
    IS_BANNER_LOADED = true;
    if (I() && I()->BannerParent) I()->HideNoInternetBanner();
}

void BannerCalculator::Start() {
    // Hidden until it has its height, so the strip is not seen at a wrong size.
    HideBannerBackground();
    Calculate();
    ShowBannerBackgroud();
}

void BannerCalculator::Calculate() {
    BannerBackground->rect.sizeDelta.y = StripHeight();
}

void BannerCalculator::ShowBannerBackgroud() {
    if (!AdsManager::I().IsAdsRemoved()) BannerBackground->SetActive(true);
}

void BannerCalculator::CheckAndShowTop() {
    if (!HasInternet() && !AdsManager::I().IsAdsRemoved()) ShowTop();
}

void BannerCalculator::ShowTop() {
    // Fades left from an earlier showing would otherwise hide the new one too soon.
    Tweens::Kill(*Top);
    Top->alpha = 0;
    Top->Owner().SetActive(true);
    Tweens::Fade(*Top, 1, topFadeSeconds);
    Tweens::Fade(*Top, 0, topFadeSeconds).Delayed(topStaySeconds);
}

void BannerCalculator::HideTop() {
    Tweens::Kill(*Top);
    Top->Owner().SetActive(false);
}
