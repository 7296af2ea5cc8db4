/*
 * Builds a scene in which the pass runs without the game, and the components that stand in for the
 * game around it. BuildPassDemo wires the scene. The host's Awake then registers it as the
 * delegate for events and purchases, while the home screen's Awake starts the remote configuration
 * and its Start enters home, which may open the pass. The player's level and wallet are kept in
 * Settings rather than in members, so code that changes them has to call Refresh for the labels to
 * follow.
 */
#include "matchpass/demo/PassDemo.h"

#include "common/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tweens.h"
#include "events/EventLayouts.h"
#include "events/GameEventManager.h"
#include "matchpass/demo/DemoAudioSystem.h"
#include "matchpass/event/MissionPassGameEvent.h"
#include "matchpass/home/MissionPassButton.h"
#include "matchpass/layout/PassLayouts.h"
#include "matchpass/panels/MissionPassPanelShop.h"
#include "platform/cloud/CloudConnection.h"
#include "theme/Widget.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using namespace Theme;
using PMQGameEvent::GameEventManager;

namespace {

constexpr char levelKey[] = "MissionPassCurrentLevel";
constexpr char walletKey[] = "MissionPassDemoWallet";
/// The demonstration begins where the shipped pass opens.
constexpr int firstLevel = 10;
constexpr float fadeSeconds = 0.1f;

/// The pass that the defaults offer when no remote values can be fetched: a short season that opens at once.
Json DemoPass() {
    Json checkPoints = Json::array();
    // Stage 0 asks for "L,0", stages 1 and 2 for "L,1", 3 to 5 for "L,2", 6 and 7 for "L,3". The
    // free reward grows from "C,50" to "C,225", and stages 3 and 7 carry two vip rewards instead
    // of one.
    for (int stage = 0; stage < 8; ++stage) {
        checkPoints.push_back({{"checkpoint",
                                {{"missions", {fmt::format("L,{}", stage == 0 ? 0 : 1 + stage / 3)}},
                                 {"free", {fmt::format("C,{}", 50 + 25 * stage)}},
                                 {"vip", stage % 4 == 3 ? Json{"C,300", "H,1"} : Json{"M,1"}}}}});
    }
    return {
        {"enable", true},     {"startDate", "2024-01-01"}, {"loop", {{"type", "month"}, {"value", 1}, {"delay", 0}}},
        {"levelRequired", 1}, {"themes", {0, 1}},          {"checkpoints", checkPoints}};
}

}  // namespace

// The list and the pass are dumped to text inside the outer object, under the keys by which they
// are looked up. Of the listed events, only "matchpass1" gets a definition here.
Json DemoMissionPassHomeScreen::DemoDefaults() {
    // The passes are listed under the event type that the pass answers to, or no pass could ever appear here.
    const Json events = {{"events",
                          {{{"key", "matchpass1"}, {"type", "missionpass"}},
                           {{"key", "matchpass2"}, {"type", "missionpass"}},
                           {{"key", "weeklychallenge1"}, {"type", "weeklychallenge"}},
                           {{"key", "tournament 1"}, {"type", "tournament"}}}}};
    return {{"GameEvent", JsonRead::Dump(events)}, {"matchpass1", JsonRead::Dump(DemoPass())}};
}

void DemoMissionPassHomeScreen::DemoFetchRemoteConfig() {
    StartRoutine(FetchRemoteConfig());
}

// The two results are locals of the coroutine and live across its waits, so the waiting lambdas
// may hold them by reference. The defaults are in place before the fetch starts, which leaves them
// to fall back on if it fails.
Routine DemoMissionPassHomeScreen::FetchRemoteConfig() {
    auto& remote = Platform::CloudConnection::Instance().Remote();
    const auto defaults = remote.SetDefaults(DemoDefaults());
    co_await Until([&defaults] { return defaults.IsCompleted(); });
    const auto fetch = remote.Fetch();
    co_await Until([&fetch] { return fetch.IsCompleted(); });
    // A failed fetch activates nothing, but the events are read again in either case, since
    // OnEnterHome may have read them before the defaults were set.
    if (fetch.Succeeded()) remote.Activate();
    GameEventManager::FetchConfig();
}

void DemoMissionPassHomeScreen::OnEnterHome() {
    GameEventManager::FetchConfig();
    const auto manager = GameEventManager::I();
    if (!manager) return;
    // The count starts at -1, so the first entry passes 0, which the pass's CheckAutoShow takes as
    // the first check.
    manager->OnEnterHome(++enterHomeCount);
    const auto events = manager->GetGameEvents({&PMQGameEvent::GameEventConstant::MISSION_PASS});
    Log::Info("OnEnterHome - GetGameEventsByName: {}", events.size());
    for (const auto& event : events) {
        // The search ends at the first event that wants to open, so this loop shows at most one
        // per entry.
        if (event->CheckAutoShow(enterHomeCount)) {
            event->Show();
            break;
        }
    }
}

void DemoGameHost::Awake() {
    GameEventManager::Delegate = this;
    PMQGameEvent::GameEventIAPManager::SetDelegate(this);
    // Written only when no level is stored, so progress survives a restart.
    if (!Settings::Has(levelKey)) Settings::SetInt(levelKey, firstLevel);
    Refresh();
}

// Turns the stored level, counted from 1, into an index from 0: the stored 10 gives 9. The lower
// bound keeps a stored 0 from giving -1.
int DemoGameHost::GetCurrentLevel() {
    return std::max(Settings::GetInt(levelKey, 1) - 1, 0);
}

void DemoGameHost::TrackEvent(const std::string& eventName, const Json& parameters) {
    Log::Info("Demo analytics: {} {}", eventName, parameters.is_null() ? "" : JsonRead::Dump(parameters));
}

// Adds to the stored totals instead of replacing them. A wallet that cannot be parsed counts as
// empty, and amounts are cut to whole numbers.
void DemoGameHost::OnGetRewards(const PMQGameEvent::RewardAmounts& rewards) {
    Json wallet = JsonRead::Parse(Settings::GetString(walletKey)).value_or(Json::object());
    for (const auto& [name, amount] : rewards) wallet[name] = JsonRead::Int(wallet, name) + int(amount);
    Settings::SetString(walletKey, JsonRead::Dump(wallet));
    Refresh();
}

void DemoGameHost::ShowLoadingPanel(const std::string& message) {
    if (statusText) statusText->text = message;
}

void DemoGameHost::HideLoadingPanel() {
    if (statusText) statusText->text.clear();
}

void DemoGameHost::UpdateLocalizationPrice(Handle<Text> priceText, const std::string&) {
    if (priceText) priceText->text = "Free here";
}

void DemoGameHost::PurchaseIAP(const std::string&, Action onPurchaseSucceeded) {
    // As a store would, it answers on a later frame.
    Tweens::After(*this, 0, [onPurchaseSucceeded = std::move(onPurchaseSucceeded)] {
        // The pass is activated before the callback runs, so that whatever the callback redraws
        // already finds it bought.
        MissionPassPanelShop::ActivatePass();
        if (onPurchaseSucceeded) onPurchaseSucceeded();
    });
}

void DemoGameHost::Refresh() {
    if (levelText) levelText->text = fmt::format("LEVEL {}", Settings::GetInt(levelKey, 1));
    const Json wallet = JsonRead::Parse(Settings::GetString(walletKey)).value_or(Json::object());
    std::string paid;
    for (const auto& [name, amount] : wallet.items())
        paid += fmt::format("{}{} {}", paid.empty() ? "" : "  ", name, amount.dump());
    if (walletText) walletText->text = paid.empty() ? "Nothing won yet" : paid;
}

void DemoGameEventState::Awake() {
    if (gameEventCanvas) gameEventCanvas->SetEnabled(false);
}

void DemoGameEventState::OnEnter() {
    if (!gameEventCanvas || !panel || !canvasGroup) return;
    gameEventCanvas->SetEnabled(true);
    if (bg) bg->color = Color{0, 0, 0, 0.98f};
    // An exit still under way has a scale tween on the panel whose completion disables the canvas.
    // It is stopped here, or it would hide the popup that was just opened.
    Tweens::Kill(*panel);
    panel->SetScale(0.9f);
    Tweens::Scale(*panel, 1, fadeSeconds);
    // The group takes input only once the fade is complete. The handle is checked again then,
    // because the group may be gone by that time.
    Tweens::Fade(*canvasGroup, 1, fadeSeconds).OnComplete([group = canvasGroup] {
        if (!group) return;
        group->interactable = true;
        group->blocksRaycasts = true;
    });
}

void DemoGameEventState::OnExit() {
    if (!gameEventCanvas || !panel || !canvasGroup) return;
    Tweens::Kill(*panel);
    Tweens::Fade(*canvasGroup, 0, fadeSeconds);
    // The canvas stays enabled while the panel shrinks and fades, and goes off at the end;
    // disabling it at once would cut the fade.
    Tweens::Scale(*panel, 0.9f, fadeSeconds).OnComplete([canvas = gameEventCanvas] {
        if (canvas) canvas->SetEnabled(false);
    });
}

void BuildPassDemo() {
    constexpr char folder[] = "MissionPass";
    RegisterPassTemplates(folder);
    DemoMusicManager::Init();

    Object& root = Scene::Create("PassDemo");
    root.Add<Canvas>(Layer::Screen);
    root.Add<test>();
    auto& host = root.Add<DemoGameHost>();
    // Awake of this component installs the delegates, hence an order below the 10 of the home
    // screen that enters home.
    host.wakeOrder = -2;
    const Widget screen = Widget(root).Stretched();
    screen.Backdrop("Scenes/PassMeadow").Behind();
    const Widget safe = screen.SafeArea();
    safe.Ribbon("Match Pass Demo", Teal, 860).Pinned(Align::Top, 0, -150);
    host.levelText = safe.Pill("Icons/Star", "", 360).Pinned(Align::Top, 0, -300).Caption();
    host.walletText = safe.Card(900, 120).Pinned(Align::Top, 0, -440).Note("", 40).Sized(860, 90);
    host.statusText = safe.Label("", 60).Outlined(Red.dark).Pinned(Align::Top, 0, -560);

    Object& events = Scene::Create("GameEventManager");
    auto& manager = events.Add<GameEventManager>();
    // The pass's button is all there is to try here, so it takes the middle of the meadow, larger than at home.
    const Widget column = safe.Column(22).At(0, 40).Scaled(1.6f);
    auto& pass = AddPassEvent(column, folder);
    manager.AddEvent(pass);
    events.Add<DemoMissionPassHomeScreen>().wakeOrder = 10;

    safe.Button("Win a level", Green,
                [&host, button = Handle<MissionPassButton>(pass.missionPassButton)] {
                    if (button) button->IncreaseLevel();
                    host.Refresh();
                })
        .Named("WinLevel")
        .Sized(560, 170)
        .Pinned(Align::Bottom, 0, 260);

    PMQGameEvent::LayOutEventPopups(Scene::Create("GameEventPopups"));
    PMQGameEvent::LayOutClaimAll(Scene::Create("ClaimAll"));
    PMQGameEvent::LayOutRewardBurst(Scene::Create("RewardBurst"));
    DemoMusicManager::playMusicAtHome();
}

}  // namespace MetaLayer::MissionPass
