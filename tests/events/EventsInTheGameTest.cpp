/*
 * Plays the real main scene with one listening event added and checks both directions: the game's
 * flow reaches the event, and the framework's sounds, haptics, popups and rewards reach the game.
 * The fixture fills the remote list, registers the templates and builds the scene before it adds
 * the event, then steps once. The tests act through taps, waits and the game's own singletons, and
 * read the result from the event's notes or from the screen.
 */
#include "app/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "engine/tween/Tweens.h"
#include "events/EventScene.h"
#include "events/GameEventExtensions.h"
#include "events/GameEventPopupManager.h"
#include "events/game/CustomGameEventDelegate.h"
#include "events/game/GameAdapters.h"
#include "events/rewards/GameEventClaimAllReward.h"
#include "events/rewards/GameEventFloatingReward.h"
#include "level/board/GameManager.h"
#include "level/board/SavedBoard.h"
#include "level/data/GameData.h"
#include "level/states/StateManager.h"
#include "platform/cloud/CloudConnection.h"
#include "screens/coins/CoinPart.h"
#include "screens/home/StateHome.h"
#include "support/ScenePlay.h"
#include "theme/Popup.h"

namespace {

using namespace Engine;
using namespace PMQGameEvent;
using namespace DynamicReward;
using namespace testing;

/// Fades itself in, as a popup with some content to load might.
struct ClosablePopup : GameEventPopup {
    void InitWithGameEvent(Handle<GameEvent> event) override {
        GameEventPopup::InitWithGameEvent(event);
        auto& look = Owner().GetOrAdd<CanvasGroup>();
        look.alpha = 0;
        Tweens::Fade(look, 1, 0.5f);
        // Set at once although the fade runs on for half a second, so the popup can be closed
        // while its own tween is still active.
        initialized = true;
    }
    void OnCloseClicked() { GameEventPopupManager::I()->Hide(); }
};

/// The main scene on its home screen, with one event that arrives in the remote event list.
class EventsInTheGame : public ScenePlay {
protected:
    EventsInTheGame() {
        // No text is stored under the key pass, so the event fetches no records and notes a bare
        // "fetch".
        cloud.Remote().SetDefaults({{"GameEvent", R"({"events": [{"key": "pass", "type": "missionpass"}]})"}});
        Templates::Register("Events/Listening/GE_Popup_Variant", [](Object& root) {
            root.Add<ClosablePopup>();
            Theme::Popup(root, "Spring pass", {.height = 900}).CloseButton(&ClosablePopup::OnCloseClicked);
        });
        RegisterTemplates();
        Scene::Build(BuildMainScene);
        event = Scene::Create("Listening").Add<NotingEvent>();
        // Has to match the folder of the template registered above, or Show finds no popup.
        event->PrefabFolderPath = "Events/Listening";
        GameEventManager::I()->AddEvent(event);
        Step();
    }

    static StateManager& Screens() { return StateManager::I(); }

    Platform::CloudConnection cloud{{.dataFolder = folder.Path()}};
    Handle<NotingEvent> event;
};

TEST_F(EventsInTheGame, TheMainSceneJoinsEveryPartOfTheFrameworkToTheGame) {
    const auto manager = GameEventManager::I();
    ASSERT_TRUE(manager);
    // The casts check the concrete class, so an adapter of another kind in the slot fails too.
    EXPECT_TRUE(dynamic_cast<GEAudio_PemaroLibsAdapter*>(manager->AudioAdapter.Get()));
    EXPECT_TRUE(dynamic_cast<GEIAP_PemaroLibsAdapter*>(manager->IAPAdapter.Get()));
    EXPECT_TRUE(dynamic_cast<GEVibrate_PemaroLibsAdapter*>(manager->VibrateAdapter.Get()));
    EXPECT_TRUE(dynamic_cast<CustomGameEventDelegate*>(GameEventManager::Delegate.Get()));
    EXPECT_TRUE(GameEventPopupManager::I());

    const auto panel = GameEventClaimAllReward::Instance();
    const auto burst = GameEventFloatingReward::Instance();
    ASSERT_TRUE(panel && burst);
    for (const GameEventElement* element : std::initializer_list<GameEventElement*>{panel.Get(), burst.Get()}) {
        const auto types = GameEventRewardTypeList::Load(*element);
        EXPECT_THAT(types.DynamicRewards, SizeIs(Ge(5u)));
        for (const auto& type : types.DynamicRewards) EXPECT_TRUE(type.Sprite) << type.RewardName;
    }
    EXPECT_TRUE(Templates::Load(FolderPathExtensions::GetVariantPrefabPath(*panel, "GE_RewardItem")));
    EXPECT_TRUE(Templates::Load(FolderPathExtensions::GetVariantPrefabPath(*burst, "GE_FloatingRewardItem")));

    std::vector<std::string> sounds;
    std::vector<Device::Haptic> felt;
    const auto hearing = Audio::Played().Subscribe([&](std::string name) { sounds.push_back(name); });
    const auto feeling = Device::HapticPlayed().Subscribe([&](Device::Haptic haptic) { felt.push_back(haptic); });
    // The event's own name for the sound, tap, is mapped to the game's clip, button, which is the
    // name that must be heard.
    GameEventAudioManager({{{"tap", "button", 1}}}).PlaySound("tap");
    GameEventVibrateManager::TriggerLightImpact();
    GameData::ForceUpdateLevel(11);
    Step();
    EXPECT_THAT(sounds, ElementsAre("button"));
    EXPECT_THAT(felt, ElementsAre(Device::Haptic::LightImpact));
    EXPECT_EQ(GameEventExtensions::GetCurrentLevel(event), 11);
}

TEST_F(EventsInTheGame, TheGamesFlowReachesTheEvent) {
    GameEventManager::FetchConfig();
    Tap("Home/Play");
    Wait(1);
    Tap("StateBoosterSelect/Play");
    Wait(3);
    // A board holding a single pair, so that two taps win the level.
    GameData::SaveGame(SavedBoard{90, 120, 0, {{.index = 2}, {.index = 2}}}.Text());
    GameManager& game = GameManager::I();
    game.OnPlayClicked();
    Screens().LoadPopup("Fail");
    Screens().ExitPopUp();
    Wait(1);
    // The win is heard in the frame that stores it, before any popup of the level's end.
    const GameManager::Toys pair = game.DragableObjects();
    // Walks the copy in pair, because a match takes toys off the board while the loop runs.
    for (const GameManager::Toy& toy : pair)
        TapAt(Screen::ToCanvas(game.CameraMain->WorldToScreen(toy->Owner().Position())));
    Wait(0.1);
    EXPECT_EQ(game.PairCount(), 0);
    EXPECT_THAT(Screens().ShowingPopups(), IsEmpty());
    // The home visit came before the fetch but is told after it, since the event hears nothing
    // until its list has arrived.
    EXPECT_THAT(event->heard, ElementsAre("fetch", "home 0", "play", "restore", "lost", "won"));
}

TEST_F(EventsInTheGame, AnOpenPopupHoldsTheHomeScreenAndAClosedOneIsGoneAtOnce) {
    event->Show();
    Step(2);
    EXPECT_THAT(Buttons(), ElementsAre("GE_Popup_Variant/Close"));
    EXPECT_THAT(Texts(), Contains("Spring pass"));
    Back();
    Step();
    // With the popup open, Back neither sends the app to the background nor leaves the home
    // screen.
    EXPECT_FALSE(Device::TakeBackgroundRequest());
    EXPECT_EQ(Screens().CurrentStateName(), "Home");

    Tap("GE_Popup_Variant/Close");
    // Checked without a step in between: the popup must be gone in the same frame.
    EXPECT_THAT(Texts(), Not(Contains("Spring pass")));
    EXPECT_THAT(Buttons(), Contains("Home/Play"));
    // As long as the popup's own fade, which would by then have raised its alpha to 1 again.
    Wait(0.5);
    EXPECT_THAT(Texts(), Not(Contains("Spring pass"))) << "its own fade does not bring it back";
}

TEST_F(EventsInTheGame, TheHomeCounterShowsAClaimedReward) {
    const int before = GameData::GetGem();
    GameEventExtensions::ShowClaimAllReward(event, {{"C", 150}, {"H", 1}});
    Wait(1);
    Tap("ClaimAll/Claim");
    Wait(3);
    // C pays into the gem count. The waits let the panel open and the reward finish arriving
    // before the counter is read.
    EXPECT_EQ(GameData::GetGem(), before + 150);
    EXPECT_EQ(Screens().StateHome->CoinQuanlity->CoinValue->text, std::to_string(before + 150));
}

}  // namespace
