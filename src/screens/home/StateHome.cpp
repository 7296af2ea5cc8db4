/*
 * Runs the home screen: it brings its figures up to date on entry, and routes taps to popups or
 * into a level. OnEnter settles what may change the level or the coins before it fills the texts
 * and chests, and turns to automatic popups after that. Play either resumes a saved board or goes
 * through the booster popup. The looping piggy animation and the offerwall handlers do not outlast
 * the screen: OnExit ends them.
 */
#include "screens/home/StateHome.h"

#include "engine/system/Device.h"
#include "events/GameEventManager.h"
#include "events/GameEventPopupManager.h"
#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/hud/ClockController.h"
#include "level/packs/NewPackController.h"
#include "level/states/StateManager.h"
#include "screens/chests/PendingReward.h"
#include "screens/chests/StateOpenChest.h"
#include "screens/coins/CoinPart.h"
#include "screens/home/HomeChest.h"
#include "screens/home/LevelRepair.h"
#include "screens/home/StateBoosterSelection.h"
#include "screens/piggy/PiggyBankController.h"
#include "screens/shop/RemoveAdButtonController.h"
#include "services/GameServicesMgr.h"
#include "services/analytics/GameEventLog.h"
#include "services/framework/CloudAuth.h"
#include "services/startup/RemoteConfigMgr.h"
#include "social/ui/NotificationDot.h"

using namespace Engine;

namespace {

constexpr float settingFadeTime = 0.3f;
constexpr float resumeDelay = 0.5f;
// A level index: the piggy bank appears from the level shown as 5.
constexpr int firstPiggyBankLevel = 4;
constexpr Tweens::Punch piggyWobble{.amount = {0, 0, 10}, .seconds = 1, .vibrato = 5};
constexpr float piggyRest = 2;

}  // namespace

void StateHome::Start() {
    UpdateEventOfferAvailable();
    StartRoutine(WaitUntilCloudInitialized());
}

void StateHome::OnEnter(bool isAnim) {
    if (const auto events = PMQGameEvent::GameEventManager::I()) events->OnEnterHome(count);
    // Comes early because it may change the current level, which the piggy bank, the level text
    // and the chests below all read.
    RepairLevel(RemoteConfigMgr::customData, AFramework::CloudService::CloudAuth::userID());
    PendingReward::PayLeftovers();
    // A pack that a win earned, and that a kill kept from its popup.
    if (NewPackController::IsPackDue())
        NewPackController::UnlockPack(SaturatingSubtract(GameData::GetCurrentLevel(), 1));

    ButtonPlay->interactable = true;
    UpdatePiggyBankUI();
    GameManager::I().SetIsStarted(false);
    RemoveAdButtonController::I().EnterHome();
    UpdateSpecialOfferAvailability();
    BlockHolder->SetActive(false);
    UpdateLevelText();
    AnimateEntry(isAnim);
    UpdateCoinQuanlity();
    UpdateProgressChest();
    UpdateEventOfferAvailable();
    UpdateOfferwallButton();

    ShowAutomaticPopup();
    ShowSeasonalLook();
    ++count;
    ReloadUser();
    ListenToOfferwall();
}

void StateHome::AnimateEntry(bool isAnim) {
    ShowContent();
    // A fade from OnExit may still be running and would fight with the alpha set here.
    Tweens::Kill(ImageSetting);
    ImageSetting->alpha = 0;
    Tweens::Fade(ImageSetting, 1, settingFadeTime);
    isAnim ? GrowPanel() : RestoreAnchors();
}

void StateHome::OnExit(bool) {
    BlockHolder->SetActive(true);
    Tweens::Kill(ImageSetting);
    Tweens::Fade(ImageSetting, 0, settingFadeTime);
    piggyBankSequence.Kill();
    FadeContentOut();
    offerwallHandlers.clear();
}

// Back does nothing here while an event popup is open or the screens are busy.
void StateHome::OnKeyBack() {
    if (PMQGameEvent::GameEventPopupManager::IsPopupOpen()) return;
    if (!StateManager::I().IsBusy()) Device::MoveToBackground();
}

void StateHome::RefreshHome() {
    UpdateLevelText();
    UpdateCoinQuanlity();
    UpdateProgressChest();
    UpdateEventOfferAvailable();
    SocialServices::Demo::Advance::NotificationDot::RefreshAllNotificationDots();
}

void StateHome::UpdateLevelText() {
    TextLevel->text = fmt::format("LEVEL {}", SaturatingAdd(GameData::GetCurrentLevel(), 1));
}

void StateHome::UpdateCoinQuanlity() {
    CoinQuanlity->UpdateCoinText();
}

// Adds the coins to the stored amount as well, so a caller must not add them itself.
void StateHome::DoAnimIncreaseGem(int amount) {
    GameData::IncreaseGem(amount);
    CoinQuanlity->DoAnimIncreaseGem(amount);
}

void StateHome::UpdateProgressChest() {
    // Counted in 64 bits so that neither the + 1 nor the product below overflows.
    const auto level = std::int64_t(GameData::GetCurrentLevel()) + 1;
    const auto goal = std::int64_t(GameData::GetLevelChestRewardNext()) * GameData::levelsPerChest;
    // The bar covers only the stretch since the last goal. If a chest took 10 levels and the goal
    // were 30, level 25 would give (25 - 30 + 10) / 10 = 0.5 beside the text "25/30".
    LevelChest->ShowProgress(level, goal, float(level - goal + GameData::levelsPerChest) / GameData::levelsPerChest);
    LevelChest->ShowReady(level >= goal);

    const int stars = GameData::GetStarChestProgress();
    StarChest->ShowProgress(stars, GameData::starsPerChest, float(stars) / GameData::starsPerChest);
    StarChest->ShowReady(stars == GameData::starsPerChest);
}

void StateHome::UpdatePiggyBankUI() {
    const bool unlocked = GameData::GetCurrentLevel() >= firstPiggyBankLevel;
    ButtonPiggyBank->SetActive(unlocked);
    // The controller is not asked before the piggy bank is unlocked.
    unlocked&& PiggyBankController::CanBuy() ? PlayPiggyAnim() : StopPiggyBankAnim();
}

void StateHome::PlayPiggyAnim() {
    // Runs again on later entries, so an old loop must end and the icon stand upright first.
    StopPiggyBankAnim();
    piggyBankSequence = Tweens::Sequence(PiggyBank)
                            .Append(Tweens::PunchRotation(PiggyBank, piggyWobble))
                            .AppendInterval(piggyRest)
                            .Looped(Tween::Forever);
}

void StateHome::StopPiggyBankAnim() {
    piggyBankSequence.Kill();
    // A kill can catch the icon in mid-wobble.
    PiggyBank->localRotation = NoRotation;
}

void StateHome::OnPlayClicked() {
    if (StateManager::I().IsBusy()) return;
    if (GameData::HasSaveGame()) return ResumeSavedLevel();
    // Must precede LoadPopup: the popup's OnEnter reads this flag once and clears it.
    StateBoosterSelection::IsFromHome = true;
    StateManager::I().LoadPopup("StateBoosterSelect");
}

void StateHome::ResumeSavedLevel() {
    // Keeps a second tap from scheduling another resume during the half second of waiting.
    ButtonPlay->interactable = false;
    StateManager::I().EnableShield();
    ClockController::I()->ResetText();
    Tweens::After(*this, resumeDelay, [] { GameManager::I().OnPlayClicked(); });
    StateManager::I().LoadState("Game");
}

void StateHome::OnShopClicked() {
    StateManager::I().LoadPopup("Shop");
}

void StateHome::OnSettingClicked() {
    StateManager::I().LoadPopup("Setting");
}

void StateHome::OnPiggyBankClicked() {
    StateManager::I().LoadPopup("StatePiggyBank");
}

void StateHome::OnStarChestClicked() {
    // Both chests share one popup, so the flag must say which one before it loads.
    StateOpenChest::IsStarChest = true;
    StateManager::I().LoadPopup("OpenChest");
    GameData::ResetStarChestProgress();
    UpdateProgressChest();
}

void StateHome::OnLevelChestClicked() {
    StateOpenChest::IsStarChest = false;
    StateManager::I().LoadPopup("OpenChest");
    // Claims at once, so that the update below already draws the progress toward the next chest.
    GameData::OnClaimLevelChest();
    UpdateProgressChest();
}

void StateHome::OnLeaderboardClicked() {
    GameEventLog::sessionFlag = false;
    GameServicesMgr::ShowLeaderboardsUI();
}
