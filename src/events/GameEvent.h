#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "events/GameEventElement.h"
#include "events/hosts/GameEventAudioManager.h"

namespace PMQGameEvent {

/// An event type. Types are told apart by address, so each exists once.
struct GameEventInfo {
    /// Its word in the remote event list, and its key in the cloud save.
    std::string_view Id;
    std::string_view Name;
};

namespace GameEventConstant {
inline constexpr GameEventInfo MISSION_PASS{"missionpass", "Mission Pass"};
inline constexpr std::array GameEvents{&MISSION_PASS};
}  // namespace GameEventConstant

/// The base of every timed event. GameEventManager drives it; it reaches the game through GameEventExtensions.
class GameEvent : public GameEventElement {
public:
    virtual const GameEventInfo& GameEventType() const = 0;
    /// The event list has arrived. This may come before the event has woken.
    virtual void FetchConfig() = 0;

    /// The event's text in the cloud save. An empty one is handed in when the device's progress is deleted.
    virtual void SetData(const std::string& data) = 0;
    /// None: nothing to push.
    virtual std::optional<std::string> GetData() = 0;

    /// `inHomeCount` is 0 on the first visit of a launch.
    virtual void EnterHome(int /*inHomeCount*/) { RefreshInHomeButton(); }
    /// A hidden button also gives up its place in the home screen's layout.
    virtual void RefreshInHomeButton();
    virtual bool IsEnableInHomeUI() = 0;
    virtual bool CheckAutoShow(int inHomeCount) = 0;

    /// Opens the popup made from the template "GE_Popup".
    virtual void Show();
    virtual void OnHide() {}

    virtual void CompleteLevel() {}
    virtual void LevelFail() {}
    virtual void PlayGame() {}
    virtual void RestorePreviousGame() {}

    /// Null before Start, and for an event without asset data.
    GameEventAudioManager* AudioSystem() { return audioSystem ? &*audioSystem : nullptr; }

    std::optional<GameEventAssetData> AssetData;
    Engine::Handle<Engine::Object> InHomeButton;
    bool PauseGameMusicOnShow = false;

    /// Takes asset data and popup from the next two fields, not from the folders.
    bool isDemoGameEvent = false;
    std::optional<GameEventAssetData> DemoAssetData;
    Engine::Template DemoPopup;

protected:
    void Start() override;

private:
    std::optional<GameEventAudioManager> audioSystem;
};

}  // namespace PMQGameEvent
