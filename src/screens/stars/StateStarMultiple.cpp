/*
 * Runs the star bonus popup: the indicator swings until the player leaves or asks for a video, and
 * its position then decides the multiplier. A rewarded video leads through ClaimMultiple, which
 * stores the extra stars at once, to AfterMultiple, which only animates them and leaves. The plain
 * claim counts itself and leaves. The tween's name, swingId, ties together the methods that start,
 * pause, resume and end the swing.
 */
#include "screens/stars/StateStarMultiple.h"

#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/hud/StateGame.h"
#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/audio/VibrateManager.h"
#include "screens/coins/PrizeFly.h"
#include "screens/common/GPoolManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/TrackingManager.h"

using namespace Engine;
using AFramework::Ads::AdsManager;
using AFramework::Analytics::TrackingManager;

namespace {

constexpr char swingId[] = "Indicator";
constexpr float swingTime = 1;

constexpr int flyingStars = 10;
constexpr Vec2 starSize{90};
constexpr Vec2 starOrigin{0, -200};
constexpr float starGrowTime = 0.2f;
constexpr float leadIn = 0.01f;
constexpr float timeToLanding = 0.7f;
constexpr float timeToAdmire = 0.6f;

int Stars() {
    return StateManager::I().StateGame->StarCount;
}

// Reports claims of x3 and more. Claims of x3 are also counted in the settings, and that count is
// reported only when it reaches 3, 4, 5, 6 or 10.
void TrackVideoClaim(int multiplier) {
    constexpr std::array reportedTriples{3, 4, 5, 6, 10};
    if (multiplier < 3) return;
    TrackingManager::I().TrackEvent(fmt::format("ua_claim_star_video_{}", multiplier));
    if (multiplier != 3) return;
    const int triples = Settings::AddInt("starVideo3Count", 1);
    if (std::ranges::count(reportedTriples, triples))
        TrackingManager::I().TrackEvent(fmt::format("StarVideo3_{}", triples));
}

}  // namespace

void StateStarMultiple::OnEnter(bool isAnim) {
    // Ends a swing left over from an earlier visit, so that two tweens do not move the indicator
    // at once.
    Tweens::Kill(swingId);
    Indicator->localPosition.x = MoveLimit.x;
    Tweens::LocalMoveX(Indicator, MoveLimit.y, swingTime)
        .Eased(Ease::InOutSine)
        .Looped(Tween::Forever, Tween::Loop::Yoyo)
        .Named(swingId);
    AudioSystem::playEffect("Sound -008", 1);
    TextStarQuanlity->text = std::to_string(Stars());
    GameState::OnEnter(isAnim);
}

void StateStarMultiple::OnExit(bool isAnim) {
    Tweens::Kill(swingId);
    GameState::OnExit(isAnim);
}

void StateStarMultiple::Update() {
    if (!Canvas().IsEnabled()) return;
    ButtonMultiple->interactable = AdsManager::I().IsRewardAvailable();
    TextMultiple->text = fmt::format("CLAIM x{}", MultipleIndex());
}

int StateStarMultiple::MultipleIndex() const {
    const float t = (Indicator->localPosition.x - Limit.x) / (Limit.y - Limit.x);
    // At x = 0, t is 310 / 620 = 0.5, the first end not below it is 0.596, and the result is 5.
    // The last zone is left out of the search, so a t beyond the other ends falls to it and the
    // iterator can be dereferenced.
    return std::find_if(zones.begin(), zones.end() - 1, [t](const Zone& zone) { return t <= zone.end; })->multiplier;
}

// The win has stored the stars once already (GameManager::KeepWin): a claim only counts, and a video adds the rest.

void StateStarMultiple::OnClaimClicked() {
    GameData::IncreaseStarMultipleCount(1);
    Leave();
}

void StateStarMultiple::OnMultipleClaimClicked() {
    // Holds the indicator where the player stopped it, because ClaimMultiple reads the multiplier
    // from its position only after the video.
    Tweens::Pause(swingId);
    const auto onEnd = [this](bool rewarded) { rewarded ? ClaimMultiple() : Tweens::Play(swingId); };
    AdsManager::I().ShowRewardVideo(WhileAlive(onEnd), "StarMultiple");
}

void StateStarMultiple::ClaimMultiple() {
    const int multiplier = MultipleIndex();
    // With 20 stars at x4 this adds 60 to the 20 already stored, 80 in all.
    GameData::IncreaseStarChestProgress(SaturatingMultiply(Stars(), multiplier - 1));
    GameData::ResetStarMultipleCount();
    TrackVideoClaim(multiplier);
    StartRoutine(AfterMultiple(multiplier));
}

Routine StateStarMultiple::AfterMultiple(int temp) {
    StateManager::I().EnableShield();
    co_await RealSeconds(leadIn);
    for (int i = 0; i < flyingStars; ++i) LaunchStar(i);
    co_await RealSeconds(timeToLanding);
    AudioSystem::playEffect("Sound -009", 1);
    co_await PrizeFly::Count(TextStarQuanlity, Stars(), SaturatingMultiply(Stars(), temp));
    co_await RealSeconds(timeToAdmire);
    Leave();
}

void StateStarMultiple::LaunchStar(int index) {
    // A star from the pool may still have the size it grew to on its last flight, so its parent,
    // scale, size and place are set anew.
    Object& star = GPoolManager::I().Spawn(StarTemplate);
    star.SetParent(Owner());
    star.SetScale(1);
    star.SetSize(starSize);
    star.SetAnchoredPosition(starOrigin);
    PrizeFly::Launch(star, StarTargetl, index).OnComplete([this, &star] {
        VibrateManager::I().Haptic(Device::Haptic::LightImpact);
        Tweens::SizeDelta(star, StarTargetl->Size(), starGrowTime).OnComplete([&star] {
            GPoolManager::I().Despawn(star);
        });
    });
}

void StateStarMultiple::Leave() {
    StateManager::I().ExitPopUp();
    DecideWhereToGo();
}

void StateStarMultiple::DecideWhereToGo() {
    GameManager::DecideWhereToGo();
}
