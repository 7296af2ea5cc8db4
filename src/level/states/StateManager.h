#pragma once

#include "level/states/GameState.h"
#include "services/framework/SceneSingleton.h"

class StateBoosterSelection;
class StateGame;
class StateHome;
class StateSetting;
class StateShop;
class StateTimeUp;

/// Keeps one full screen current and a stack of popups above it. Both go by the names of their objects.
class StateManager final : public AFramework::SceneSingleton<StateManager> {
public:
    /// Gives `root` a GameState and all that it shows.
    using Layout = std::function<void(Engine::Object& root)>;

    /// For building the scene.
    void AddState(std::string name, const Layout& layOut);
    void AddPopup(std::string name, const Layout& layOut);

    /// Switches the full screen; ignored while busy.
    void LoadState(std::string_view name);
    /// Opens it on top of the others, unless it is showing.
    void LoadPopup(std::string_view name);
    /// Closes the top popup. It counts as showing until its exit has played.
    void ExitPopUp();
    void ExitPopUpAll();

    Engine::Handle<GameState> FindStateByName(std::string_view name) const;
    Engine::Handle<GameState> FindPopupByName(std::string_view name) const;
    /// Empty until the manager has started.
    std::string CurrentStateName() const;
    /// Bottom first.
    const std::vector<Engine::Handle<GameState>>& ShowingPopups() const { return _showingPopups; }
    /// A full screen is being switched, or a popup is opening.
    bool IsBusy() const { return _isBusy; }

    /// The shield stops every tap and the back key. It is one switch, not a count.
    void EnableShield() { Shield->raycastTarget = true; }
    void DisableShield() { Shield->raycastTarget = false; }

    /// Seconds since the last ad, on whatever screen.
    float IntersGeneralTimeCounter() const { return intersGeneralTimeCounter; }
    bool CanShowInterGeneral() const;
    void ResetInterGeneralTimerCounter() { intersGeneralTimeCounter = 0; }

    // The screens that others reach through the manager. Each one's layout enters it here.
    Engine::Handle<::StateShop> StateShop;
    Engine::Handle<::StateGame> StateGame;
    Engine::Handle<::StateHome> StateHome;
    Engine::Handle<::StateTimeUp> StateTimeUp;
    Engine::Handle<::StateSetting> StateSetting;
    Engine::Handle<::StateBoosterSelection> StateBoosterSelection;

private:
    using States = std::vector<Engine::Handle<GameState>>;

    void OnAttach() override;
    void Start() override;
    void Update() override;

    Engine::Routine SwitchTo(Engine::Handle<GameState> next);
    Engine::Routine Open(Engine::Handle<GameState> popup);
    Engine::Routine CloseTop();
    Engine::Routine CloseAll();

    States states;
    States popups;
    States _showingPopups;
    Engine::Handle<GameState> _currentGameState;
    Engine::Handle<Engine::Graphic> Shield;
    bool _isBusy = false;
    float intersGeneralTimeCounter = 0;
};
