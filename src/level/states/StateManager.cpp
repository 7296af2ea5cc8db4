/*
 * Holds one current screen and a list of showing popups with the top one last, and moves between
 * them. The states must be added before Start, which prepares them and enters the home screen. The
 * public calls look up a name or check the list, then start a routine that raises the shield, runs
 * the hooks, waits for the transition and brings the records up to date. The back key goes to the
 * top popup or, with none showing, to the current screen.
 */
#include "level/states/StateManager.h"

#include "engine/system/Input.h"
#include "level/hud/StateGame.h"
#include "screens/ending/StateTimeUp.h"
#include "screens/home/StateHome.h"
#include "services/startup/RemoteConfigMgr.h"

using namespace Engine;

namespace {

constexpr float switchTime = 0.3f;
constexpr float closeAllTime = 0.4f;
constexpr std::string_view noPopup = "NO CURRENT POP-UP";

// The layout must put a GameState on the object it is given, as that is what is looked up and
// returned.
GameState& Build(std::string name, const StateManager::Layout& layOut) {
    Object& root = Scene::Create(std::move(name));
    layOut(root);
    return root.Require<GameState>();
}

Handle<GameState> Named(const std::vector<Handle<GameState>>& states, std::string_view name) {
    const auto found = std::ranges::find_if(states, [&](const auto& state) { return state->Owner().name == name; });
    return found == states.end() ? nullptr : *found;
}

/// Another transition may drop the shield while a popup is still leaving, and its buttons must not act again.
void AllowTaps(const GameState& popup, bool allowed) {
    if (popup._canvasGroup) popup._canvasGroup->interactable = allowed;
}

// Taps are turned off before the exit hook runs, so the popup's buttons are dead even if the hook
// throws.
void Dismiss(GameState& popup) {
    AllowTaps(popup, false);
    Guarded([&] { popup.OnExit(true); });
}

/// The shield, the busy overlay and whatever else stops taps from above the popups stop the back key as well.
bool IsInputBlocked() {
    const Vec2 centre{0};
    return std::ranges::any_of(Ui::Collect(), [&](const Ui::PlacedGraphic& placed) {
        const Placement& placement = placed.placement;
        // A graphic blocks the back key when it lies at the shield's layer or above, takes taps
        // and covers the centre. A small button in a corner up there does not block it.
        return placement.order >= Theme::Layer::Shield && placed.graphic->raycastTarget && placement.catchesTaps &&
               placement.Covers(placement.box, centre);
    });
}

}  // namespace

void StateManager::OnAttach() {
    Owner().Add<Canvas>(Theme::Layer::Shield);
    Shield = Theme::Widget(Owner()).Group("Shield").Stretched().Solid();
}

void StateManager::AddState(std::string name, const Layout& layOut) {
    states.emplace_back(Build(std::move(name), layOut));
}

void StateManager::AddPopup(std::string name, const Layout& layOut) {
    popups.emplace_back(Build(std::move(name), layOut));
}

void StateManager::Start() {
    for (const States* group : {&states, &popups}) {
        for (const auto& state : *group) {
            state->Init();
            // Every canvas is switched off before the home screen is turned on, so nothing else
            // shows at launch.
            state->Canvas().SetEnabled(false);
        }
    }
    _currentGameState = StateHome;
    DisableShield();
    _currentGameState->Canvas().SetEnabled(true);
    _currentGameState->OnEnter(false);
}

void StateManager::Update() {
    // The counter runs on even while input is blocked, so it stands before the early return.
    intersGeneralTimeCounter += Time::Delta();
    if (!Input::KeyDown(Input::Key::Back) || IsInputBlocked()) return;
    (_showingPopups.empty() ? _currentGameState : _showingPopups.back())->OnKeyBack();
}

Handle<GameState> StateManager::FindStateByName(std::string_view name) const {
    return Named(states, name);
}

Handle<GameState> StateManager::FindPopupByName(std::string_view name) const {
    return Named(popups, name);
}

std::string StateManager::CurrentStateName() const {
    return _currentGameState ? _currentGameState->Owner().name : "";
}

bool StateManager::CanShowInterGeneral() const {
    return intersGeneralTimeCounter > RemoteConfigMgr::timeBetween2IntersGeneral;
}

void StateManager::LoadState(std::string_view name) {
    // The current state changes only at the end of SwitchTo. Without this test a second call
    // during the wait would start another switch from the screen that is already leaving.
    if (_isBusy) return;
    if (name == CurrentStateName()) return Log::Error("{}", name);
    const Handle<GameState> next = FindStateByName(name);
    if (!next) return Log::Error("There is no screen named \"{}\"", name);
    StartRoutine(SwitchTo(next));
}

void StateManager::LoadPopup(std::string_view name) {
    const Handle<GameState> popup = FindPopupByName(name);
    if (!popup) return Log::Error("There is no popup named \"{}\"", name);
    StateGame->HideTopRightFunctionButton();
    StateHome->HideTopRightFunctionButton();
    // A popup counts as showing until its closing routine erases it, so a request for it before
    // then opens nothing.
    if (!Named(_showingPopups, name)) StartRoutine(Open(popup));
}

void StateManager::ExitPopUp() {
    // The buttons and coin texts are refreshed before the test for an empty list, so they are
    // brought up to date even when no popup is open.
    StateGame->ShowTopRightFunctionButton();
    StateHome->ShowTopRightFunctionButton();
    StateHome->UpdateCoinQuanlity();
    if (StateTimeUp) StateTimeUp->UpdateCoinText();
    if (_showingPopups.empty()) return Log::Write(Log::Level::Warning, noPopup);
    StartRoutine(CloseTop());
}

void StateManager::ExitPopUpAll() {
    StateGame->ShowTopRightFunctionButton();
    if (_showingPopups.empty()) return Log::Write(Log::Level::Warning, noPopup);
    StartRoutine(CloseAll());
}

// The hooks are guarded so that a screen that throws cannot leave the shield up for good.

Routine StateManager::SwitchTo(Handle<GameState> next) {
    _isBusy = true;
    EnableShield();
    // Kept for the whole switch, because the old canvas is still needed after the wait. Until then
    // the back key and CurrentStateName also refer to the old screen.
    const Handle<GameState> old = _currentGameState;
    next->Canvas().SetEnabled(true);
    // The "Game" screen enters without animation; the others animate.
    Guarded([&] { next->OnEnter(next->Owner().name != "Game"); });
    Guarded([&] { old->OnExit(true); });
    co_await RealSeconds(switchTime);
    old->Canvas().SetEnabled(false);
    _isBusy = false;
    _currentGameState = next;
    DisableShield();
}

Routine StateManager::Open(Handle<GameState> popup) {
    _isBusy = true;
    EnableShield();
    popup->Owner().SetActive(true);
    popup->Canvas().SetEnabled(true);
    // Undoes what Dismiss did when this popup last closed; without it the reopened popup would
    // ignore taps.
    AllowTaps(popup, true);
    Guarded([&] { popup->OnEnter(true); });
    // Listed before the wait, so a popup opened meanwhile lands above it and the last entry stays
    // the top one.
    _showingPopups.push_back(popup);
    co_await RealSeconds(popup->durationIn);
    _isBusy = false;
    DisableShield();
}

// The next popup usually opens while this one leaves, so by the end it need not be the top one any more.
Routine StateManager::CloseTop() {
    EnableShield();
    const Handle<GameState> top = _showingPopups.back();
    Dismiss(top);
    co_await RealSeconds(top->durationOut);
    // If B opens while A leaves, the list is [A, B]. Erasing A by value leaves [B], where removing
    // the last entry would drop the wrong popup.
    std::erase(_showingPopups, top);
    DisableShield();
}

Routine StateManager::CloseAll() {
    EnableShield();
    // A copy, because the list can grow during the wait. With [A, B, C] showing, A and B vanish at
    // once and C plays its exit; a popup D opened meanwhile is not in the copy, so it stays
    // listed.
    const States closing = _showingPopups;
    const Handle<GameState> top = closing.back();
    for (const auto& popup : closing) {
        if (popup != top) popup->Canvas().SetEnabled(false);
    }
    Dismiss(top);
    co_await RealSeconds(closeAllTime);
    // Switched off here as well, so the top popup is gone after closeAllTime even if its own exit
    // takes longer or its hook threw.
    top->Canvas().SetEnabled(false);
    for (const auto& popup : closing) std::erase(_showingPopups, popup);
    DisableShield();
}
