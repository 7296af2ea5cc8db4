#include "events/EventScene.h"
#include "events/GameEventPopupManager.h"
#include "events/hosts/GameEventIAPButton.h"
#include "platform/cloud/CloudConnection.h"
#include "theme/Widget.h"

namespace {

using namespace Engine;
using namespace PMQGameEvent;
using namespace testing;

constexpr const char* eventList = R"({"events": [
    {"key": "b", "type": "missionpass"}, {"key": "other", "type": "tournament"}, {"key": "", "type": "missionpass"},
    {"key": "absent", "type": "missionpass"}, {"key": "broken", "type": "missionpass"}, 7, {"key": {}, "type": []},
    {"key": "a", "type": "missionpass"}]})";

struct NotingEvent : GameEvent {
    const GameEventInfo& GameEventType() const override { return GameEventConstant::MISSION_PASS; }
    void FetchConfig() override {
        std::string keys = "fetch";
        for (const auto& record : GameEventExtensions::FetchEvents<DefaultEventConfig>(this, "missionpass"))
            keys += " " + record.Key;
        heard.push_back(keys);
    }
    void SetData(const std::string& data) override { saved = data; }
    std::optional<std::string> GetData() override { return saved; }
    void EnterHome(int count) override { heard.push_back(fmt::format("home {}", count)); }
    bool IsEnableInHomeUI() override { return available; }
    bool CheckAutoShow(int) override { return false; }
    void OnHide() override { heard.push_back("hide"); }
    void PlayGame() override { heard.push_back("play"); }
    void RestorePreviousGame() override { heard.push_back("restore"); }
    void CompleteLevel() override { heard.push_back("won"); }
    void LevelFail() override { heard.push_back("lost"); }

    std::vector<std::string> heard;
    std::optional<std::string> saved;
    bool available = false;
};

struct ReadyPopup : GameEventPopup {
    void InitWithGameEvent(Handle<GameEvent> event) override {
        GameEventPopup::InitWithGameEvent(event);
        initialized = true;
    }
    void OnShow() override { ++shows; }
    int shows = 0;
};

class GameEvents : public EventScene {
protected:
    void BuildWithEvent() {
        Build([this] {
            event = Scene::Create("Pass").Add<NotingEvent>();
            event->PrefabFolderPath = "Events/Pass";
            manager->gameEvents = {nullptr, event};
            manager->AudioAdapter = manager->Owner().Add<GEAudio_Adapter>();
        });
    }

    void Arrive(const std::string& list) {
        cloud.Remote().SetDefaults({{"GameEvent", list}, {"a", "{}"}, {"b", "{}"}, {"other", "{}"}, {"broken", "[1"}});
        GameEventManager::FetchConfig();
    }

    void PlayEveryWay() {
        manager->OnPlayGame();
        manager->OnRestorePreviousGame();
        manager->OnCompleteLevel();
        manager->OnLevelFail();
    }

    Platform::CloudConnection cloud{{.dataFolder = folder.Path()}};
    Handle<NotingEvent> event;
};

TEST_F(GameEvents, OnlyTheLastHomeVisitBeforeTheListIsReplayed) {
    BuildWithEvent();
    manager->OnEnterHome(0);
    PlayEveryWay();
    manager->OnEnterHome(1);
    Arrive("");
    EXPECT_THAT(event->heard, IsEmpty());

    Arrive(eventList);
    PlayEveryWay();
    Arrive(eventList);
    EXPECT_THAT(event->heard, ElementsAre("fetch b a", "home 1", "play", "restore", "won", "lost", "fetch b a"));
}

TEST_F(GameEvents, AListThatCameFirstIsFetchedOnceOnWaking) {
    Arrive(eventList);
    Arrive(eventList);
    BuildWithEvent();
    EXPECT_THAT(event->heard, ElementsAre("fetch b a"));

    const GameEventInfo lookAlike = GameEventConstant::MISSION_PASS;
    EXPECT_THAT(manager->GetGameEvents({&lookAlike, &GameEventConstant::MISSION_PASS}), SizeIs(1));
}

TEST_F(GameEvents, AnUnreadableListNeitherStopsTheWakingNorReplacesAGoodOne) {
    Arrive("{\"events\": [");
    BuildWithEvent();
    EXPECT_THAT(Logged(), Contains("IGameEventAudioManager has set").Times(2));
    EXPECT_FALSE(manager->Config());

    Arrive(eventList);
    for (const std::string& text :
         {std::string("null"), std::string("[]"), std::string("1e999"), std::string(100000, '[')})
        Arrive(text);
    EXPECT_THAT(event->heard, ElementsAre("fetch b a"));
    EXPECT_THAT(manager->Config()->events, SizeIs(8));

    Arrive(R"({"events": "none"})");
    EXPECT_EQ(event->heard.back(), "fetch");
}

TEST_F(GameEvents, SavedTextsTravelUnderTheirEventsId) {
    BuildWithEvent();
    EXPECT_THAT(manager->GetAllGameEventData(), IsEmpty());
    manager->SetAllGameEventData({{"missionpass", "progress"}, {"level", 3}});
    manager->SetAllGameEventData({{"missionpass", nullptr}});
    EXPECT_THAT(manager->GetAllGameEventData(), ElementsAre(Pair("missionpass", "progress")));
    manager->DeteteAllGameEventData();
    EXPECT_THAT(manager->GetAllGameEventData(), ElementsAre(Pair("missionpass", "")));
}

TEST_F(GameEvents, AnUnavailableEventGivesUpItsButtonAndItsPlace) {
    BuildWithEvent();
    const auto row = Theme::Widget(Scene::Create("Home")).Canvas("Home", 0).Row();
    event->Owner().SetParent(*row);
    event->InHomeButton = Theme::Widget(event->Owner()).Sized(200, 200).Group();
    for (const bool available : {false, true, false}) {
        event->available = available;
        manager->OnEnterHome(0);
        Step();
        EXPECT_EQ(event->InHomeButton->IsActive(), available);
        EXPECT_EQ(row->Size().x, available ? 200 : 0);
    }
}

TEST_F(GameEvents, APopupBlocksTheScreenUntilItIsDismissed) {
    BuildWithEvent();
    Theme::Widget(Scene::Create("Screen")).Stretched().Canvas("Home", 0).Button("Play", Theme::Green, {});
    event->Show();
    EXPECT_THAT(Buttons(), Contains("Home/Play")) << "there is no template yet";

    Templates::Register("Events/Pass/GE_Popup_Variant", [](Object& root) {
        root.Add<ReadyPopup>();
        Theme::Widget(root).Label("Season 1");
    });
    event->PauseGameMusicOnShow = true;
    event->Show();
    const Handle<ReadyPopup> popup = Scene::Find<ReadyPopup>();
    EXPECT_EQ(popup->shows, 0);
    Step(2);
    EXPECT_EQ(popup->shows, 1);
    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_THAT(Texts(), Contains("Season 1"));
    event->Show();
    EXPECT_THAT(Scene::FindAll<ReadyPopup>(), SizeIs(1));
    Step(2);

    host->calls.clear();
    GameEventPopupManager::I()->Hide();
    EXPECT_THAT(Texts(), Not(Contains("Season 1")));
    EXPECT_THAT(Buttons(), Contains("Home/Play"));
    EXPECT_THAT(event->heard, ElementsAre("hide"));
    Wait(0.9);
    EXPECT_TRUE(popup);
    Wait(0.2);
    EXPECT_FALSE(popup);
    EXPECT_THAT(host->calls, ElementsAre("resume music"));
}

TEST_F(GameEvents, TheLoadingPanelHidesOnRealTimeAndAGoneHostIsNoHost) {
    BuildWithEvent();
    Time::SetScale(0);
    GameEventExtensions::ShowLoadingPanel(event, "stays", 0);
    GameEventExtensions::ShowLoadingPanel(event, "goes", 1.5f);
    Wait(1.4);
    EXPECT_THAT(host->calls, ElementsAre("busy stays", "busy goes"));
    Wait(0.2);
    EXPECT_EQ(host->calls.back(), "idle");

    EXPECT_EQ(GameEventExtensions::GetCurrentLevel(event), 7);
    host->Destroy();
    Step();
    EXPECT_EQ(GameEventExtensions::GetCurrentLevel(event), 0);
}

TEST_F(GameEvents, ASoundLoopsOnceAtATime) {
    Build();
    GameEventAudioManager player({{{"hum", "Clock", 0.5f}, {"hum", "Shadowed", 1}}});
    player.PlaySound("unknown");
    player.PlaySound("hum");
    player.StopSound("hum");
    player.PlaySound("hum", true);
    player.PlaySound("hum", true);
    player.StopSound("hum");
    Step();
    EXPECT_FALSE(host->loop);
    player.PlaySound("hum", true);
    EXPECT_THAT(host->calls, ElementsAre("Clock 0.5", "loop Clock", "remove Clock", "loop Clock"));
}

TEST_F(GameEvents, APurchaseButtonWaitsForTheStoreAndHearsOnlyOfSuccess) {
    struct Store : Component, IGameEventIAPManager {
        void UpdateLocalizationPrice(Handle<Text> label, const std::string& id) override { label->text += " " + id; }
        void PurchaseIAP(const std::string&, Engine::Action onSuccess) override { succeed = onSuccess; }
        Engine::Action succeed;
    };
    Handle<GameEventIAPButton> buy;
    int bought = 0;
    Scene::Build([&] {
        const auto button = Theme::Widget(Scene::Create("Screen")).Canvas("Pass", 0).Button("Buy", Theme::Green, {});
        buy = button->Add<GameEventIAPButton>();
        buy->PriceText = button.Caption();
        buy->ProductId = "vip";
        buy->OnPurchaseSucceeded.Bind([&] { ++bought; });
    });
    Step();
    buy->SetEnabled(false);
    buy->SetEnabled(true);

    auto& store = Scene::Create("Store").Add<Store>();
    GameEventIAPManager::SetDelegate(&store);
    GameEventIAPManager::SetDelegate(&store);
    EXPECT_EQ(buy->PriceText->text, "Buy vip");
    Tap("Pass/Buy");
    EXPECT_EQ(bought, 0);
    store.succeed();
    EXPECT_EQ(bought, 1);
}

}  // namespace
