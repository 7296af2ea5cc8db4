/*
 * Keeps the sound and vibration buttons in step with the stored settings, and passes rating and
 * leaderboard taps on to their services.
 */
#include "screens/settings/OptionsPopup.h"

#include "level/data/GameData.h"
#include "screens/settings/RatingCotroller.h"
#include "services/GameServicesMgr.h"
#include "services/analytics/GameEventLog.h"

void OptionsPopup::OnEnter(bool isAnim) {
    // Read again on each opening, because another popup built on this class may have changed the
    // settings since.
    UpdateFunctionButton();
    ShowContent();
    GameState::OnEnter(isAnim);
}

void OptionsPopup::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    FadeContentOut();
}

namespace {

void ShowAsDrawn(Engine::Image& image, const Engine::Sprite& sprite) {
    image.sprite = sprite;
    // The on and off pictures may differ in size, and the old size would stretch the new one.
    image.Owner().SetSize(sprite.Size());
}

}  // namespace

void OptionsPopup::UpdateFunctionButton() {
    ShowAsDrawn(*Sound, GameData::GetIsSound() ? SoundOn : SoundOff);
    ShowAsDrawn(*Vibrate, GameData::GetIsVibrate() ? VibrateOn : VibrateOff);
}

void OptionsPopup::OnSoundClicked() {
    // The stored value is flipped first, since the pictures are redrawn from it.
    GameData::SetIsSound(!GameData::GetIsSound());
    UpdateFunctionButton();
}

void OptionsPopup::OnVibrateClicked() {
    GameData::SetIsViBrate(!GameData::GetIsVibrate());
    UpdateFunctionButton();
}

void OptionsPopup::OnRatingClicked() {
    RatingCotroller::Rate();
}

void OptionsPopup::OnLeaderboardClicked() {
    // Cleared before the leaderboard opens, as RestorePanel does at the start of a timed wait.
    GameEventLog::sessionFlag = false;
    GameServicesMgr::ShowLeaderboardsUI();
}
