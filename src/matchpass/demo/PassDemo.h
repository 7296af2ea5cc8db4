#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/hosts/GameEventIAPManager.h"
#include "events/hosts/IGameEventManager.h"

namespace MetaLayer::MissionPass {

/// Sets up the remote configuration and plays the game's home entry for the pass.
class DemoMissionPassHomeScreen : public Engine::Component {
public:
    /// The event list of the demonstration: two passes and two events of types that it does not have.
    static Json DemoDefaults();

    void DemoFetchRemoteConfig();
    void OnEnterHome();

    int enterHomeCount = -1;

private:
    void Awake() override { DemoFetchRemoteConfig(); }
    void Start() override { OnEnterHome(); }
    Engine::Routine FetchRemoteConfig();
};

/// The host of the demonstration's events: its level is the stored "MissionPassCurrentLevel", and its wallet a label.
/// It has no store, so the pass is given away there.
class DemoGameHost final : public Engine::Component,
                           public PMQGameEvent::IGameEventManager,
                           public PMQGameEvent::IGameEventIAPManager {
public:
    int GetCurrentLevel() override;
    void TrackEvent(const std::string& eventName, const Json& parameters) override;
    void OnGetRewards(const PMQGameEvent::RewardAmounts& rewards) override;
    void SetEnableBannerAds(bool) override {}
    void ShowLoadingPanel(const std::string& message) override;
    void HideLoadingPanel() override;
    void UpdateLocalizationPrice(Engine::Handle<Engine::Text> priceText, const std::string& purchaseID) override;
    void PurchaseIAP(const std::string& purchaseID, Engine::Action onPurchaseSucceeded) override;

    /// The level that the player sees, and what the rewards have paid so far.
    void Refresh();

    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::Text> walletText;
    Engine::Handle<Engine::Text> statusText;

private:
    void Awake() override;
};

/// Shows and hides the demonstration's event popup canvas with a short fade.
class DemoGameEventState : public Engine::Component {
public:
    void ShowGameEventPopup(bool enable) { enable ? OnEnter() : OnExit(); }
    void OnEnter();
    void OnExit();

    Engine::Handle<Engine::Canvas> gameEventCanvas;
    Engine::Handle<Engine::Image> bg;
    Engine::Handle<Engine::Object> panel;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;

private:
    void Awake() override;
};

/// Does nothing; the demonstration scene carries it.
class test : public Engine::Component {};

/// The scene "pass-demo": the pass on a home screen of its own, without the game.
void BuildPassDemo();

}  // namespace MetaLayer::MissionPass
