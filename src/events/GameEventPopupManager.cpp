/*
 * Takes one popup from template to destruction. Show makes it, hands it its event and raises the
 * show event, then a routine waits for the popup to report itself ready before OnShow and the
 * music pause. Hide lets go of the popup at once, while a second routine keeps it alive for its
 * waiting time, then resumes the music and destroys it.
 */
#include "events/GameEventPopupManager.h"

#include "engine/core/Log.h"

namespace PMQGameEvent {

using namespace Engine;

namespace {

/// Null unless this popup silences the game's music.
IGameEventAudioManager* MusicHostFor(Handle<GameEventPopup> popup) {
    const bool silences = popup && popup->gameEvent && popup->gameEvent->PauseGameMusicOnShow;
    return silences ? GameEventAudioManager::GetDelegate() : nullptr;
}

}  // namespace

Handle<GameEventPopup> GameEventPopupManager::Show(Handle<GameEvent> gameEvent, const std::string& popupPath) {
    return Show(gameEvent, Templates::Load(popupPath));
}

Handle<GameEventPopup> GameEventPopupManager::Show(Handle<GameEvent> gameEvent, const Template& refPopup) {
    if (currentGameEventPopup) Log::Error("_currentGameEventPopup has exist");
    currentGameEventPopup = Init(refPopup);
    if (currentGameEventPopup) {
        SetupCurrentGameEventPopup(gameEvent);
    } else {
        Log::Error("GameEventPopupManager: the event has no popup template");
    }
    return currentGameEventPopup;
}

Handle<GameEventPopup> GameEventPopupManager::Init(const Template& refPopup) {
    // An open popup is returned unchanged and the template ignored, so a second Show sets the same
    // popup up for the new event.
    if (currentGameEventPopup || !refPopup) return currentGameEventPopup;
    Object& made = refPopup.Instantiate(Owner());
    made.SetScale(1);
    // An object without a GameEventPopup on its root cannot be driven from here, so it is removed
    // again and Show reports a failure.
    if (!made.Get<GameEventPopup>()) made.Destroy();
    return made.Get<GameEventPopup>();
}

void GameEventPopupManager::SetupCurrentGameEventPopup(Handle<GameEvent> gameEvent) {
    GameEventPopup& popup = currentGameEventPopup;
    popup.Owner().Stretch();
    // Has to precede InitWithGameEvent: a popup may set the flag inside that call, and clearing it
    // afterwards would leave WaitUntilInitialized waiting.
    popup.initialized = false;
    popup.InitWithGameEvent(gameEvent);
    ShowGameEventPopup.Raise();
    StartRoutine(WaitUntilInitialized(popup));
}

Routine GameEventPopupManager::WaitUntilInitialized(Handle<GameEventPopup> popup) {
    // Waits at least one frame, even for a popup that is ready at once. The handle is tested each
    // time because the popup may be gone by then.
    do co_await NextFrame();
    while (popup && !popup->initialized);
    if (popup) popup->OnShow();
    if (auto* audio = MusicHostFor(popup)) audio->PauseMusicInGame();
}

void GameEventPopupManager::Hide() {
    // Emptied before OnDismiss, so IsPopupOpen() is already false while the event's OnHide runs.
    if (const auto popup = std::exchange(currentGameEventPopup, nullptr)) {
        popup->OnDismiss();
        StartRoutine(WaitUntilReadyToDestroy(popup));
    }
    HideGameEventPopup.Raise();
}

Routine GameEventPopupManager::WaitUntilReadyToDestroy(Handle<GameEventPopup> popup) {
    co_await Seconds(popup->waitingForDestroyTime);
    // Comes before the destruction, since MusicHostFor reads the setting through the popup's
    // event.
    if (auto* audio = MusicHostFor(popup)) audio->ResumeMusicInGame();
    if (popup) popup->Owner().Destroy();
}

}  // namespace PMQGameEvent
