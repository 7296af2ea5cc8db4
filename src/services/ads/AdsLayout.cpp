/*
 * Builds the parts of the scene that the ad code works with: the ad components on AdsManager's
 * object, a separate root for the banner strip, and the countdown and audio icon on the game
 * screen. BuildAds runs the steps and needs the GameManager and its StateGameRectTransform to be
 * there already.
 */
#include "engine/resources/Assets.h"
#include "level/board/GameManager.h"
#include "services/ads/AdBreakCountDown.h"
#include "services/ads/AdQualityManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BackfillManager.h"
#include "services/ads/BannerCalculator.h"
#include "theme/Widget.h"

using namespace Engine;
using namespace Theme;
using namespace AFramework::Ads;

namespace {

void AddNetworks(AdsManager& ads) {
    const auto config = std::make_shared<MediationAdapterConfig>();
    config->Android.AppId = Assets::SettingText("mediation.appId");
    // AdsManager::Init gives up while this is unset, so the configuration must be in place before
    // the stored record arrives and SetData calls Init.
    ads.adapterConfig = config;
    ads._audioAdsMgr = ads.Owner().GetOrAdd<AudioAdsManager>();
    ads.Owner().GetOrAdd<AdQualityManager>();

    auto& backfill = ads.Owner().GetOrAdd<BackfillManager>();
    backfill.InterstitialId = Assets::SettingText("backfill.interstitialId");
    backfill.RewardedId = Assets::SettingText("backfill.rewardedId");
}

void LayOutBannerStrip(Object& root) {
    auto& calculator = root.Add<BannerCalculator>();
    root.Add<Canvas>(Layer::Banner);

    // Starts with no height; BannerCalculator gets hold of the strip and its placeholder through
    // the handles set below.
    const Widget strip = Widget(root).Group("Strip").Band(Align::Bottom, 0);
    strip->Add<Image>().color = Ink;
    strip.Group("Edge").Band(Align::Top, 5)->Add<Image>().color = Gold.dark;
    calculator.BannerBackground = strip;

    const Widget placeholder = strip.Row(28);
    placeholder.Picture("Effects/Leaf", 56).Rotated(70);
    placeholder.Picture("Icons/Acorn", 76);
    placeholder.Picture("Effects/LeafAutumn", 56).Rotated(-70);
    calculator.BannerParent = placeholder;

    // Starts hidden and fully transparent, on the same canvas as the strip.
    const Widget top = Widget(root).SafeArea().Card(760, 120, Red).Pinned(Align::Top, 0, -90).Fadeable(0).Hidden();
    top.Label("No internet connection", 50);
    calculator.Top = top;
}

AdBreakCountDown& LayOutCountdown(Widget screen) {
    constexpr float width = 560;

    const Widget panel = screen.Plate(width, 96, Ink.WithAlpha(0.85f)).Pinned(Align::Right, width, 0);
    panel.Picture("Glyphs/Video", 64).Pinned(Align::Left, 62, 0);

    auto& countdown = panel->Add<AdBreakCountDown>();
    countdown.text = panel.Label("", 42).FixedDigits().Sized(420, 70).At(44, 0);
    countdown.transform = panel;
    countdown.transformHide = screen.Group("Hidden").Pinned(Align::Right, width, 0);
    // Half the width plus 50 in from the right edge, which is -330. Both markers share the panel's
    // parent and pinning, because the panel slides to their local positions.
    countdown.transformShow = screen.Group("Shown").Pinned(Align::Right, -width / 2 - 50, 0);
    return countdown;
}

}  // namespace

void BuildAds() {
    AdsManager& ads = AdsManager::I();
    AddNetworks(ads);
    LayOutBannerStrip(Scene::Create("Banner"));

    GameManager& game = GameManager::I();
    const Widget screen(*game.StateGameRectTransform);
    game.AdBreakCountDown = LayOutCountdown(screen);
    ads._audioAdsMgr->GameCanvas = screen;
    ads._audioAdsMgr->AudioIconRect = screen.Group("AudioIcon").Sized(170, 170).Pinned(Align::Left, 150, 0);
}
