/*
 * Refreshes the popup from the saved progress on each opening, and settles a purchase of the
 * bank's coins. The progress decides which button is usable, which picture is shown and what the
 * message says. A tap on the real button raises the busy overlay, which the success or failure
 * handler then takes down. A tap on the grey button plays a hint that rises and fades.
 */
#include "screens/piggy/StatePiggyBank.h"

#include "level/states/StateManager.h"
#include "screens/audio/AudioSystem.h"
#include "screens/common/TimeFromEventHelper.h"
#include "screens/home/StateHome.h"
#include "screens/overlay/RestorePanel.h"
#include "screens/piggy/PiggyBankController.h"

using namespace Engine;

namespace {

constexpr float hintRise = 60;
constexpr float hintTime = 1;
constexpr float hintFadeTime = 0.3f;

const char* Message() {
    // The order matters: below 300 coins the player is asked for more, at 600 the bank is full,
    // and 300 to 599 falls through to the last message.
    if (!PiggyBankController::CanBuy()) return "Add at least 300 golds to the\nPiggy Bank to buy it at a great deal!";
    if (PiggyBankController::IsFull()) return "Piggy Bank is full\nBreak it now for best deal!";
    return "Break Piggy Bank to collect golds\nor save more golds for best deal!";
}

}  // namespace

void StatePiggyBank::OnEnter(bool) {
    const bool canBuy = PiggyBankController::CanBuy();
    // Any showing of a bank that is for sale stands in for that day's automatic one.
    if (canBuy) TimeFromEventHelper::OnEventExecute(StateHome::AutoShowPiggyBank);
    // Hides a hint that was still on its way when the popup last closed.
    ResetInstruction(0);
    IAPPiggyBank->interactable = canBuy;
    FakeButton->SetActive(!canBuy);

    const int progress = PiggyBankController::GetPiggybankProgress();
    QuantityText->text = std::to_string(progress);
    // The cast avoids integer division, which would give 0 for anything short of a full bank; 450
    // coins give 0.75.
    ProgressImage->fillAmount = float(progress) / PiggyBankController::MAX;
    Piggy->sprite = Sprite(PiggyBankController::IsFull() ? "Items/PiggyBankFull" : "Items/PiggyBank");
    UpdatePiggyBankContentText();

    // The static flag, not the parameter, decides on the animation and the sound.
    GameState::OnEnter(!ShouldShowWithoutAnim);
    if (!ShouldShowWithoutAnim) AudioSystem::playEffect("Achievement 2", 1);
    ShowContent();
}

void StatePiggyBank::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    FadeContentOut();
}

void StatePiggyBank::UpdatePiggyBankContentText() {
    Content->text = Message();
}

void StatePiggyBank::ResetInstruction(float alpha) {
    // Stops both the move and the fade of an earlier tap, so that quick taps restart the hint from
    // its place instead of raising it further.
    Tweens::KillInTree(InstructionRect);
    InstructionRect->SetAnchoredPosition(instructionTextOriginalAnchorPos);
    InstructionText->color.a = alpha;
}

void StatePiggyBank::PlayAnimInstructionText() {
    ResetInstruction(1);
    Tweens::LocalMoveY(InstructionRect, instructionTextOriginalAnchorPos.y + hintRise, hintTime);
    // The fade waits 0.7 seconds and takes 0.3, so it ends together with the rise.
    Tweens::Fade(*InstructionText, 0, hintFadeTime).Delayed(hintTime - hintFadeTime);
}

void StatePiggyBank::OnCloseClicked() {
    StateManager::I().ExitPopUp();
}

void StatePiggyBank::OnPurchaseClicked() {
    // This is the text that starts a timed wait, so a store that never answers does not block the
    // screen for good.
    RestorePanel::I().Show("LOADING");
}

void StatePiggyBank::OnPurchaseFailed() {
    RestorePanel::I().Hide("PURCHASE FAILED");
}

void StatePiggyBank::OnPurchasePiggyBank() {
    StateManager& states = StateManager::I();
    const auto& popups = states.ShowingPopups();
    // A purchase may arrive while this popup is closed or covered, and must not close another one
    // in its place.
    if (!popups.empty() && &*popups.back() == this) states.ExitPopUp();
    // The amount has to be read before OnBought deletes it, and the home screen's piggy bank is
    // refreshed after that.
    states.StateHome->DoAnimIncreaseGem(PiggyBankController::GetPiggybankProgress());
    PiggyBankController::OnBought();
    states.StateHome->UpdatePiggyBankUI();
    RestorePanel::I().InstantHide();
}
