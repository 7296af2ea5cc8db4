/*
 * Plays the part of an ad mediation network with house ads, turning load and show requests into
 * the reports the game listens for. Most requests go through the replies object, and its callback
 * learns whether to succeed, checks the state again at that moment and then reports.
 * Initialisation has to succeed first: no ad loads before it, and it starts the repeating check
 * that keeps a rewarded video at hand. Banners, interstitials and videos draw from one turn
 * counter and add to one revenue total.
 */
#include "platform/sandbox/ads/MediationSandbox.h"

#include <thread>

#include "engine/system/Device.h"
#include "platform/sandbox/Outcomes.h"
#include "platform/sandbox/SandboxId.h"
#include "platform/sandbox/ads/HouseAds.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr char noFill[] = "No ad could be loaded.";
constexpr char cannotShow[] = "The ad could not be shown.";
constexpr float videoCheckSeconds = 1;
constexpr float lateRewardSeconds = 0.5f;
/// A banner earns this much of what a full-screen ad does.
constexpr double bannerShare = 0.05;

}  // namespace

std::string MediationSandbox::UserPseudoId() const {
    return SandboxId("mediation");
}

// The units are added at once and accumulate over calls, while the rest waits for the answer. The
// exchange lets only the first success through, so a second call cannot start another video check
// beside the running one. An empty key ends in silence, without a report.
void MediationSandbox::Initialize(const std::string& appKey, const std::vector<AdUnit>& wanted) {
    units.insert(wanted.begin(), wanted.end());
    replies.Answer("mediation", [this, hasKey = !appKey.empty()](bool succeeded) {
        if (!succeeded || !hasKey || std::exchange(isInitialized, true)) return;
        Report({Kind::InitializationCompleted});
        KeepVideoLoaded();
    });
}

bool MediationSandbox::CanLoad(AdUnit unit) const {
    return isInitialized && units.contains(unit) && Device::IsOnline();
}

// All formats share the counter: if a banner takes turn 0, the interstitial loaded after it gets
// turn 1.
const HouseAd& MediationSandbox::NextAd() {
    return HouseAd::Number(turn++);
}

// ---- Banner

void MediationSandbox::LoadBanner(Edge edge) {
    replies.Answer("banner", [this, edge](bool succeeded) {
        if (!succeeded || !CanLoad(AdUnit::Banner)) return Report({Kind::BannerLoadFailed, noFill});
        PlaceBanner(edge);
        Report({Kind::BannerLoaded});
    });
}

// There is no advertiser's page to go to, so a tap brings the next banner.
void MediationSandbox::PlaceBanner(Edge edge) {
    DestroyBanner();
    const HouseAd& ad = NextAd();
    banner = CreateBanner(ad, edge == Edge::Top ? Align::Top : Align::Bottom, [this, edge] {
        Reporter(Kind::BannerClicked)();
        // The tap comes from the banner that PlaceBanner destroys, so the replacement waits until
        // the tap's own callback has returned.
        replies.After(0, [this, edge] { PlaceBanner(edge); });
    });
    // A new banner takes over the last wish to show or hide, so one that loads while banners are
    // hidden stays hidden.
    banner->SetActive(isBannerShown);
    ReportImpression("banner", ad.price * bannerShare);
}

void MediationSandbox::SetBannerShown(bool shown) {
    isBannerShown = shown;
    if (banner) banner->SetActive(shown);
}

void MediationSandbox::DestroyBanner() {
    // The handle is cleared as the object goes, so a second call does nothing.
    if (banner) std::exchange(banner, nullptr)->Destroy();
}

// ---- Interstitial

void MediationSandbox::LoadInterstitial() {
    replies.Answer("interstitial", [this](bool succeeded) {
        // An interstitial that is already loaded is kept and reported ready again, even when this
        // answer is a failure or the device is offline. Only an empty slot takes a new ad.
        if (!interstitial && succeeded && CanLoad(AdUnit::Interstitial)) interstitial = &NextAd();
        if (!interstitial) return Report({Kind::InterstitialLoadFailed, noFill});
        Report({.kind = Kind::InterstitialReady, .revenue = interstitial->price});
    });
}

void MediationSandbox::ShowInterstitial() {
    // The ad leaves its slot when the call is made, not when the answer comes. IsInterstitialReady
    // is false from then on, and a second show before the next load captures null and reports a
    // failure. The ad is used up even if the showing fails.
    replies.Answer("interstitial", [this, ad = std::exchange(interstitial, nullptr)](bool succeeded) {
        if (!succeeded || !ad) return Report({Kind::InterstitialShowFailed, cannotShow});
        ShowFullScreen({.ad = *ad, .onClick = Reporter(Kind::InterstitialClicked), .onClosed = [this](bool) {
                            Reporter(Kind::InterstitialClosed)();
                        }});
        Report({Kind::InterstitialOpened});
        Report({Kind::InterstitialShowSucceeded});
        ReportImpression("interstitial", ad->price);
    });
}

// ---- Rewarded video

void MediationSandbox::KeepVideoLoaded() {
    // Going offline takes the loaded video away only while network tracking is on. Without
    // tracking it stays available.
    if (tracksNetwork && !Device::IsOnline()) SetVideo(nullptr);
    if (!video && !isAppPaused && CanLoad(AdUnit::RewardedVideo)) LoadVideo();
    // The check books its own next run whatever it found, so it goes on through pauses and offline
    // spells and loads a video once they end.
    replies.After(videoCheckSeconds, [this] { KeepVideoLoaded(); });
}

void MediationSandbox::LoadVideo() {
    replies.Answer("rewarded", [this](bool succeeded) {
        // The periodic check and the closing of a video can both have a load under way. The first
        // answer fills the slot, and later ones leave without a report.
        if (video) return;
        if (!succeeded || !CanLoad(AdUnit::RewardedVideo)) return Report({Kind::RewardedLoadFailed, noFill});
        SetVideo(&NextAd());
        Report({Kind::RewardedReady});
    });
}

void MediationSandbox::SetVideo(const HouseAd* ad) {
    // Setting the same ad again, or null on an empty slot, is no change and reports nothing.
    if (std::exchange(video, ad) == ad) return;
    // The slot is read when the report goes out, so the report tells what is true then, not what
    // was true when it was booked.
    replies.After(0, [this] { Report({video ? Kind::RewardedAvailable : Kind::RewardedUnavailable}); });
}

void MediationSandbox::ShowRewardedVideo() {
    // The ad has to be copied out before SetVideo empties the slot. Emptying it also books the
    // report that no video is available.
    const HouseAd* ad = video;
    SetVideo(nullptr);
    replies.Answer("rewarded", [this, ad](bool succeeded) {
        if (!succeeded || !ad) return Report({Kind::RewardedShowFailed, cannotShow});
        ShowFullScreen({.ad = *ad,
                        .isRewarded = true,
                        .onClick = Reporter(Kind::RewardedClicked),
                        .onClosed = [this](bool watchedToEnd) { OnVideoClosed(watchedToEnd); }});
        Report({Kind::RewardedOpened});
        ReportImpression("rewarded_video", ad->price);
    });
}

void MediationSandbox::OnVideoClosed(bool watchedToEnd) {
    // The outcome "noreward" withholds the reward even from a video watched to its end. With
    // "late" the reward is booked half a second ahead, while the closing is booked without delay,
    // so the game has to accept a reward after the ad has closed.
    if (watchedToEnd && !Outcomes::Is("rewarded", "noreward"))
        replies.After(Outcomes::Is("rewarded", "late") ? lateRewardSeconds : 0, [this] { Report({Kind::Rewarded}); });
    Reporter(Kind::RewardedClosed)();
    // Asks for the next video straight away instead of waiting up to a second for the periodic
    // check.
    LoadVideo();
}

// ---- Reports

// A network reports from threads of its own. Waiting for this one keeps a run repeatable.
void MediationSandbox::Report(const MediationReport& report) {
    // The lambdas may capture by reference because join returns only after the handlers have run.
    // Handlers run off the calling thread, which stays blocked meanwhile, so one that waits for
    // that thread would never finish.
    std::thread([&] { Guarded([&] { onReport.Raise(report); }); }).join();
}

Action MediationSandbox::Reporter(Kind kind) {
    return [this, kind] { replies.After(0, [this, kind] { Report({kind}); }); };
}

void MediationSandbox::ReportImpression(const char* adUnit, double revenue) {
    // The total grows before the impression is built, so it includes this showing. Showings worth
    // 0.02 and 0.001 report totals of 0.02 and then 0.021.
    lifetimeRevenue += revenue;
    const Impression impression{.adUnit = adUnit,
                                .adNetwork = "house",
                                .country = Device::Region(),
                                .instanceName = "House ads",
                                .instanceId = "1",
                                .placement = "Default",
                                .precision = "exact",
                                .ab = "A",
                                .segmentName = segment,
                                .auctionId = fmt::format("auction-{}", turn),
                                .revenue = revenue,
                                .lifetimeRevenue = lifetimeRevenue};
    Report({.kind = Kind::ImpressionDataReady, .impression = impression});
}

}  // namespace Platform
