/*
 * Drives the event framework on the small EventScene and checks when lists are fetched, how bad
 * remote texts are survived, and how event data, popups, loading panels, pooled objects, sounds
 * and purchases behave. Arrive puts texts into the remote defaults and triggers the fetch, before
 * or after the scene exists; the results are read from the notes of the event and the host.
 * RemoteTexts makes random event records, and AskEverything puts the ones that were read through
 * the schedule's queries.
 */
#include "engine/core/Random.h"
#include "engine/core/TextForms.h"
#include "events/EventScene.h"
#include "events/GameEventObjectPool.h"
#include "events/GameEventPopupManager.h"
#include "events/hosts/GameEventIAPButton.h"
#include "platform/cloud/CloudConnection.h"
#include "theme/Widget.h"

namespace {

using namespace Engine;
using namespace PMQGameEvent;
using namespace testing;

// Just b and a are usable, in that order. The others have another type, no readable text under
// their key or the wrong shape, and are skipped without stopping the rest.
constexpr const char* eventList = R"({"events": [
    {"key": "b", "type": "missionpass"}, {"key": "other", "type": "tournament"}, {"key": "", "type": "missionpass"},
    {"key": "absent", "type": "missionpass"}, {"key": "broken", "type": "missionpass"}, 7, {"key": {}, "type": []},
    {"key": "a", "type": "missionpass"}]})";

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
    // Both visits and the first round of play come before a list. Of these, just the latest visit
    // is kept and replayed after the fetch, as "home 1"; the play calls are dropped.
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
    // The fetch is static and works before there is a manager, which then fetches once as it
    // wakes, however often the list came.
    Arrive(eventList);
    Arrive(eventList);
    BuildWithEvent();
    EXPECT_THAT(event->heard, ElementsAre("fetch b a"));

    // An equal copy at another address, which must not add a second match.
    const GameEventInfo lookAlike = GameEventConstant::MISSION_PASS;
    EXPECT_THAT(manager->GetGameEvents({&lookAlike, &GameEventConstant::MISSION_PASS}), SizeIs(1));
}

TEST_F(GameEvents, AnUnreadableListNeitherStopsTheWakingNorReplacesAGoodOne) {
    Arrive("{\"events\": [");
    BuildWithEvent();
    // Build sets the audio delegate once, so the other message has to come from the waking, which
    // the cut-off list did not stop.
    EXPECT_THAT(Logged(), Contains("IGameEventAudioManager has set").Times(2));
    EXPECT_FALSE(manager->Config());

    Arrive(eventList);
    // JSON that is no object, a number too large for a double, and nesting deep enough to exhaust
    // the stack of a recursive parser. None may trigger a fetch or replace the eight entries.
    for (const std::string& text :
         {std::string("null"), std::string("[]"), std::string("1e999"), std::string(100000, '[')})
        Arrive(text);
    EXPECT_THAT(event->heard, ElementsAre("fetch b a"));
    EXPECT_THAT(manager->Config()->events, SizeIs(8));

    // An object whose events has the wrong type does count as a list, an empty one, so the event
    // fetches and finds no records.
    Arrive(R"({"events": "none"})");
    EXPECT_EQ(event->heard.back(), "fetch");
}

/// Remote texts as a careless or hostile editor might write them: wrong types, numbers at and beyond the limits,
/// cycles of no length, dates in every shape, and records cut short.
class RemoteTexts {
public:
    Json Value() {
        // The upper bound is excluded. Cases 0 to 2 take a sixth each and the other half is split
        // evenly, so dates and numbers each come up in 5 of 12 draws.
        switch (Engine::Random::Range(0, 6)) {
            case 0: return Pick<Json>({nullptr, true, Json::array(), Json::object(), Json::array({1, "2"})});
            case 1: return Number();
            case 2: return Date();
            default: return Engine::Random::Range(0, 2) ? Json(Date()) : Json(Number());
        }
    }

    Json Number() {
        // Takes in the edges of 32 and 64 bit integers, one step past INT_MAX, and doubles near
        // their limit.
        return Pick<Json>({0, 1, 2, -1, 12, INT_MAX, INT_MIN, 2147483648LL, INT64_MIN, UINT64_MAX, 1.5, -0.0, 1e308,
                           -1e308, "3", "0x10"});
    }

    std::string Date() {
        // Two draws in three give a date that exists, so that enough records get as far as the
        // schedule's rules.
        if (!Chance(3))
            return Pick<std::string>({"2024-01-01", "2024-02-29 12:59:59", "2024-01-31 00:30:00", "0001-01-01",
                                      "9999-12-31 12:59:59", "2025-03-30 02:30:00"});
        return Pick<std::string>({"2023-02-29", "2024-13-01", "0000-01-01", "2024-01-01 13:00:00", " 2024-01-01",
                                  "2024-01-01 ", "2024/01/01", "Dec 31, 2021", "12/31/2021 11:59 PM",
                                  "2024-01-01T00:00:00Z", "-2024-01-01", "2024-1-1", "", "soon", brokenUtf8,
                                  std::string(5000, '9'), "2024-01-01\n12:00:00", "2024-01-01 12:00:00+99:00"});
    }

    Json Count() { return Chance(3) ? Number() : Pick<Json>({0, 1, 2, 3, 12, INT_MAX}); }

    Json Loop() {
        if (Chance(8)) return Value();
        Json loop = Json::object();
        const Json type =
            Chance(5) ? Pick<Json>({"Day", "week", "", 7, nullptr}) : Pick<Json>({"none", "hour", "day", "month"});
        for (const auto& [key, value] : {std::pair{"type", type}, {"value", Count()}, {"delay", Count()}}) {
            if (!Chance(8)) loop[key] = value;
        }
        return loop;
    }

    /// The text of one event record; now and then not even JSON.
    std::string Record() {
        Json record = Json::object();
        const std::pair<const char*, Json> fields[] = {
            {"enable", Chance(3) ? Value() : Json(true)},
            {"startDate", Chance(6) ? Value() : Json(Date())},
            {"endDate", Chance(6) ? Value() : Json(Date())},
            {"loop", Loop()},
            {"SUPPORTED_FORMATS", Pick<Json>({Json::array({"", "hh", "yyyyyyyyyyyyyyyy", "%s%n", 7}),
                                              Json::array({"yyyy-MM-dd"}), Json::array(), "yyyy"})},
        };
        for (const auto& [key, value] : fields) {
            // Compares with a std::string because key is a char pointer. The formats are kept one
            // time in ten, the other fields five times in six.
            if (key == std::string("SUPPORTED_FORMATS") ? Chance(10) : !Chance(6)) record[key] = value;
        }
        // The bad bytes replace their marker in the finished text, because dump throws on strings
        // that are not UTF-8.
        std::string text = Engine::TextForms::ReplaceAll(record.dump(), brokenUtf8, "\xff\xfe");
        if (Chance(10)) text.resize(std::size_t(Engine::Random::Range(0, int(text.size()))));
        if (Chance(20)) text = "[" + text;
        return text;
    }

private:
    /// Stands for bytes that are no UTF-8, which the writer would refuse.
    static constexpr const char* brokenUtf8 = "<not UTF-8>";

    static bool Chance(int oneIn) { return Engine::Random::Range(0, oneIn) == 0; }

    template <class T>
    static T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Engine::Random::Range(0, int(choices.size()))];
    }
};

/// Every question that an event may ask of its schedule, with what must hold among the answers of a valid one.
void AskEverything(const DefaultEventConfig& record) {
    const bool valid = record.IsValid();
    const DateTime start = record.StartDate();
    // The ends of the calendar, the start and the second before it, points an hour, a month and
    // over a year in, and the last second before the end. Without an end date, that one falls back
    // to the second before the start.
    const DateTime moments[] = {DateTime::Min(),
                                DateTime::Max(),
                                start,
                                start.AddSeconds(-1),
                                start.AddSeconds(3599),
                                start.AddMonths(1),
                                start.AddDays(400),
                                record.EndDate().value_or(start).AddSeconds(-1),
                                DateTime(2024, 5, 5, 10, 20, 30)};
    for (const DateTime moment : moments) {
        SCOPED_TRACE(moment.Format("%F %T"));
        const int season = record.GetSeason(moment);
        const bool in = record.IsInEvent(moment), inSeason = record.IsInSeason(moment);
        const bool paused = record.IsInDelayTime(moment), before = record.IsPreEvent(moment);
        const bool over = record.IsEndEvent(moment);
        // Seasons that do not exist are asked for on purpose and the answers dropped. What counts
        // is that even an invalid record can be asked without a crash.
        for (const int asked : {INT_MIN, -1, 0, 1, 2, season, 1000, INT_MAX}) {
            (void)record.GetSeasonStartDate(asked);
            (void)record.GetSeasonEndDate(asked);
        }
        if (!valid) continue;
        // A season of -1 means outside the event. A moment inside it lies either in a season or in
        // a pause, and not in both.
        EXPECT_EQ(in, season != -1);
        EXPECT_EQ(in, inSeason || paused);
        EXPECT_FALSE(inSeason && paused);
        EXPECT_FALSE(in && (before || over));
        // The bounds are compared for looping records inside a season, leaving out 9999, the last
        // year that a four-digit date can name.
        if (!inSeason || !record.IsLoop() || moment.Year() == 9999) continue;
        const auto first = record.GetSeasonStartDate(season);
        const auto last = record.GetSeasonEndDate(season);
        ASSERT_TRUE(first && last);
        EXPECT_LE(*first, moment);
        EXPECT_GE(*last, moment);
    }
}

TEST_F(GameEvents, NoRemoteTextCanBreakTheScheduleOrTheList) {
    BuildWithEvent();
    // A fixed seed repeats the same texts in each run, so a failure can be reproduced.
    Engine::Random::Seed(20240501);
    RemoteTexts texts;
    int valid = 0;
    for (int round = 0; round < 30; ++round) {
        std::map<std::string, std::string> remote;
        Json list = Json::array();
        for (int i = 0; i < 20; ++i) {
            const std::string key = fmt::format("r{}", i);
            remote[key] = texts.Record();
            list.push_back({{"key", key}, {"type", "missionpass"}});
        }
        // One entry with a random key and type and then one random value, so the list's own reader
        // is tried as well as the records.
        list.push_back({{"key", texts.Value()}, {"type", texts.Value()}});
        list.push_back(texts.Value());
        remote["GameEvent"] = Json{{"events", list}}.dump();
        cloud.Remote().SetDefaults(remote);
        GameEventManager::FetchConfig();

        for (const auto& record : event->records) {
            SCOPED_TRACE(JsonRead::Dump(Json::parse(remote[record.Key], nullptr, false)));
            AskEverything(record);
            valid += record.IsValid();
        }
    }
    EXPECT_GT(valid, 30) << "the texts should reach the schedule's own rules, not stop at the reader";
}

TEST_F(GameEvents, SavedTextsTravelUnderTheirEventsId) {
    BuildWithEvent();
    EXPECT_THAT(manager->GetAllGameEventData(), IsEmpty());
    // The id level belongs to no event here and is ignored. The null in the next call must leave
    // the saved text alone.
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

    // Drops the notes made while opening, so that the last check sees just those made by closing.
    host->calls.clear();
    GameEventPopupManager::I()->Hide();
    // Hide takes effect for eye and finger at once, while the object lives on for about a second:
    // still there after 0.9, gone after 1.1.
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
    // Stops game time, so the 1.5 seconds must be counted in real time: still busy at 1.4, idle at
    // 1.6. The panel with a time of 0 is not hidden.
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

TEST_F(GameEvents, TheEventPoolIsMadeOnFirstUseAndNamesEachMisuse) {
    using ObjectPool::GameEventObjectPool;
    auto& pool = GameEventObjectPool::Instance();
    EXPECT_EQ(pool.Owner().name, "@GameEventObjectPool");
    const Template cell("Cell", [](Object&) {});
    Object& parent = Scene::Create("Grid");

    const Handle<Object> first = pool.Spawn(cell);
    const Handle<Object> second = pool.Spawn(cell);
    first->SetParent(parent);
    pool.Despawn(first);
    EXPECT_EQ(pool.Spawn(cell), first);
    EXPECT_TRUE(first->IsActive() && !first->Parent()) << "active and detached";
    EXPECT_TRUE(pool.IsSpawned(second) && pool.GetPrefab(second) == cell);

    // Marks the log's length, so that just the messages from here on are compared.
    const auto misuse = std::ssize(Logged());
    Object& stranger = Scene::Create("Stranger");
    stranger.SetParent(parent);
    pool.Despawn(stranger);
    EXPECT_EQ(stranger.Parent(), &parent);
    // Takes both spawned cells back without a message, so returning second once more is a misuse.
    pool.DespawnAll(cell);
    pool.Despawn(second);
    // Each call gives a false value, so the condition goes on to the next and all three write
    // their message: for a null object, an unknown one and a null template.
    EXPECT_FALSE(pool.IsSpawned(nullptr) || pool.GetPrefab(stranger) || pool.Spawn({}));
    pool.DespawnAll({});
    const auto logged = Logged();
    EXPECT_THAT(
        std::vector(logged.begin() + misuse, logged.end()),
        ElementsAre("Unknown Despawn Object", "Unknown Despawn Object", "Error Unable Despawn null Object",
                    "Unknown Despawn Object", "Error Unable Spawn null Object", "Error Unable Despawn null Object"));
    EXPECT_EQ(pool.Spawn(cell), first) << "handed out last, so returned last, so out first";
}

TEST_F(GameEvents, ASoundLoopsOnceAtATime) {
    Build();
    // Two entries share a name; the first wins, so Shadowed is not heard.
    GameEventAudioManager player({{{"hum", "Clock", 0.5f}, {"hum", "Shadowed", 1}}});
    player.PlaySound("unknown");
    player.PlaySound("hum");
    player.StopSound("hum");
    player.PlaySound("hum", true);
    player.PlaySound("hum", true);
    player.StopSound("hum");
    Step();
    // RecordingHost leaves the object alone, so its end shows that the loop was destroyed on the
    // player's side.
    EXPECT_FALSE(host->loop);
    player.PlaySound("hum", true);
    EXPECT_THAT(host->calls, ElementsAre("Clock 0.5", "loop Clock", "remove Clock", "loop Clock"));
}

TEST_F(GameEvents, APurchaseButtonWaitsForTheStoreAndHearsOnlyOfSuccess) {
    struct Store : Component, IGameEventIAPManager {
        // Appends instead of replacing, so a second update would show as "Buy vip vip".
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
    // Switching off and on before a store exists must not make the button wait twice.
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
