/*
 * Lets the player pick boosters before a level and keeps track of what was taken from the stock
 * for it. Picks and spent marks live in Settings and the stock in GameData, so the Prebooster
 * records hold only what differs between the two boosters, and the popup's methods forward to
 * them. A pick passes from OnTapped to Select, OnPlayClicked takes it from the stock and marks it
 * as spent, and the mark ends in SettleSpentPreboosters or ReturnSpentPreboosters.
 */
#include "screens/home/StateBoosterSelection.h"

#include "level/board/GameManager.h"
#include "level/data/GameData.h"
#include "level/hud/ClockController.h"
#include "level/hud/StateGame.h"
#include "level/states/StateManager.h"
#include "services/analytics/TrackingManager.h"

using namespace Engine;

namespace {

using Faces = StateBoosterSelection::Faces;

constexpr float playDelay = 0.2f;

struct Prebooster {
    const char* key;
    /// Taken from the stock by Play, and not yet at work in a saved board.
    const char* spentKey;
    int firstLevel;
    int (*stock)();
    void (*addStock)(int);
    const char* shopPopup;
    const char* startEvent;

    bool IsSelected() const { return Settings::GetInt(key) == 1; }
    bool IsInStock() const { return stock() > 0; }
    // Both are needed: a pick outlives its level, while the spent mark stands only for a booster
    // taken and not yet settled or returned.
    bool IsPaidFor() const { return IsSelected() && Settings::GetInt(spentKey) > 0; }

    // Stores the pick and shows exactly one look. With 2 in stock, false shows the resting part;
    // with 0 it shows the out of stock part; true shows the picked part whatever the stock.
    void Select(const Faces& faces, bool selected) const {
        Settings::SetInt(key, selected);
        faces.ActivePart->SetActive(selected);
        faces.DisactivePart->SetActive(!selected && IsInStock());
        faces.OutOfStockPart->SetActive(!selected && !IsInStock());
    }

    void ApplyLock(const Faces& faces) const {
        const bool unlocked = GameData::GetCurrentLevel() >= firstLevel;
        faces.UnlockedPart->SetActive(unlocked);
        faces.LockedPart->SetActive(!unlocked);
        // Drops a stored pick too, so that Play does not spend a locked booster.
        if (!unlocked) Select(faces, false);
    }

    void ShowStock(const Faces& faces) const {
        if (IsInStock()) faces.Quantity->text = std::to_string(stock());
    }

    void OnTapped(const Faces& faces) const {
        // Tapping with an empty stock leaves the pick alone and trades this popup for the
        // booster's shop.
        if (IsInStock()) return Select(faces, !IsSelected());
        StateManager::I().ExitPopUp();
        StateManager::I().LoadPopup(shopPopup);
    }

    /// The pick itself stays: the level reads it once the pile has landed.
    void SpendIfSelected() const {
        // Does not look at the stock itself: it relies on OnEnter and OnTapped, which select only
        // what is in stock.
        if (!IsSelected()) return;
        AFramework::Analytics::TrackingManager::I().TrackEvent(startEvent);
        addStock(-1);
        Settings::SetInt(spentKey, 1);
    }

    // The mark is a count and is deleted once it is paid back, so a second call adds nothing.
    void GiveBack() const {
        if (Settings::GetInt(spentKey) > 0) addStock(Settings::GetInt(spentKey));
        Settings::Delete(spentKey);
    }
};

constexpr Prebooster magnet{.key = StateBoosterSelection::MagnetKey,
                            .spentKey = "magnetSpent",
                            .firstLevel = StateBoosterSelection::firstMagnetLevel,
                            .stock = GameData::GetMagnet,
                            .addStock = GameData::IncreaseMagnet,
                            .shopPopup = "StateShopMagnet",
                            .startEvent = "startWithMagnet"};

constexpr Prebooster extraTime{.key = StateBoosterSelection::TimeKey,
                               .spentKey = "timeSpent",
                               .firstLevel = StateBoosterSelection::firstTimeLevel,
                               .stock = GameData::GetTimeBooster,
                               .addStock = GameData::IncreaseTimeBooster,
                               .shopPopup = "StateShopTime",
                               .startEvent = "startWithExtraTime"};

}  // namespace

bool StateBoosterSelection::IsMagnetActive() {
    return magnet.IsSelected();
}

bool StateBoosterSelection::IsTimeActive() {
    return extraTime.IsSelected();
}

bool StateBoosterSelection::IsMagnetPaidFor() {
    return magnet.IsPaidFor();
}

bool StateBoosterSelection::IsTimePaidFor() {
    return extraTime.IsPaidFor();
}

// Leaves the spent marks alone, so a booster already taken can still be returned.
void StateBoosterSelection::ResetAllPreboosterStatus() {
    Settings::Delete(MagnetKey);
    Settings::Delete(TimeKey);
}

void StateBoosterSelection::SettleSpentPreboosters() {
    Settings::Delete(magnet.spentKey);
    Settings::Delete(extraTime.spentKey);
}

void StateBoosterSelection::ReturnSpentPreboosters() {
    magnet.GiveBack();
    extraTime.GiveBack();
}

void StateBoosterSelection::OnEnter(bool isAnim) {
    // Reads the flag and clears it in one go, so an opening that does not set it has no close
    // button.
    ButtonClose->SetActive(std::exchange(IsFromHome, false));
    LevelText->text = fmt::format("LEVEL {}", SaturatingAdd(GameData::GetCurrentLevel(), 1));
    ButtonPlay->interactable = false;
    Tweens::After(*this, playDelay, [this] { ButtonPlay->interactable = true; });
    UpdatePreboosterAvaiability();
    CheckHistoryAndUpdateUI();
    ShowContent();
    GameState::OnEnter(isAnim);
}

void StateBoosterSelection::OnExit(bool isAnim) {
    FadeContentOut();
    GameState::OnExit(isAnim);
}

void StateBoosterSelection::UpdatePreboosterAvaiability() {
    magnet.ApplyLock(Magnet);
    extraTime.ApplyLock(ExtraTime);
}

void StateBoosterSelection::CheckHistoryAndUpdateUI() {
    UpdatePreboosterQuantity();
    // Also forgets a stored pick whose stock has run out; buying more does not bring it back.
    IsMagnetActive() && magnet.IsInStock() ? ActivePreboosterMaget() : DisAtivePreboosterMaget();
    IsTimeActive() && extraTime.IsInStock() ? ActivePreboosterTime() : DisActivePreboosterTime();
}

void StateBoosterSelection::UpdatePreboosterQuantity() {
    magnet.ShowStock(Magnet);
    extraTime.ShowStock(ExtraTime);
}

void StateBoosterSelection::ActivePreboosterMaget() {
    magnet.Select(Magnet, true);
}

void StateBoosterSelection::ActivePreboosterTime() {
    extraTime.Select(ExtraTime, true);
}

void StateBoosterSelection::DisAtivePreboosterMaget() {
    magnet.Select(Magnet, false);
}

void StateBoosterSelection::DisActivePreboosterTime() {
    extraTime.Select(ExtraTime, false);
}

void StateBoosterSelection::OnMagnetClicked() {
    magnet.OnTapped(Magnet);
}

void StateBoosterSelection::OnTimeBoosterClicked() {
    extraTime.OnTapped(ExtraTime);
}

void StateBoosterSelection::OnCloseClicked() {
    StateManager::I().ExitPopUp();
}

void StateBoosterSelection::OnPlayClicked() {
    StateManager& screens = StateManager::I();
    // A busy manager would refuse the switch, and the level would run behind the home screen.
    if (screens.IsBusy()) return;
    screens.ExitPopUpAll();
    // Before StartNewLevel, so that IsMagnetPaidFor and IsTimePaidFor already hold when the level
    // begins.
    magnet.SpendIfSelected();
    extraTime.SpendIfSelected();
    // A second tap would take the boosters from the stock again. OnEnter enables the button anew
    // after playDelay.
    ButtonPlay->interactable = false;

    ClockController::I()->ResetText();
    GameManager::I().StartNewLevel();
    screens.LoadState("Game");
    // The first level has index 0 and starts without the time progress.
    if (GameData::GetCurrentLevel() > 0) screens.StateGame->ShowTimeProgress();
    screens.StateGame->UpdateLevelText();
}
