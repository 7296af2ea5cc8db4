/*
 * Checks the pass demo's music and its popup's fades. The music tests ask for tracks through
 * DemoAudioSystem or DemoMusicManager and read back what is on from the sound objects in the
 * scene; the popup test wires a DemoGameEventState by hand and follows its canvas, scale and alpha
 * over time.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "matchpass/demo/DemoAudioSystem.h"
#include "matchpass/demo/PassDemo.h"
#include "support/ScenePlay.h"

using namespace MetaLayer::MissionPass;

namespace {

struct PassDemoMusic : ScenePlay {
    PassDemoMusic() {
        // The switch is static and one test turns it off, so it is set again for each test.
        DemoAudioSystem::IsMusicEnable = true;
        DemoMusicManager::Init();
    }
    ~PassDemoMusic() override { DemoAudioSystem::StopMusic(0); }

    /// The tracks that are on, and whether each is paused.
    std::vector<std::pair<std::string, bool>> Playing() {
        // A frame passes first, so that what the last call started or stopped shows in the scene.
        Step();
        std::vector<std::pair<std::string, bool>> tracks;
        // Looping sounds that have a clip count as music; one-shot sounds are passed over.
        for (const auto& sound : Engine::Scene::FindAll<DemoSfxCtrl>())
            if (sound->loop && sound->sfx) tracks.emplace_back(sound->sfx->name, sound->IsPaused());
        return tracks;
    }
    using Tracks = std::vector<std::pair<std::string, bool>>;
};

struct PassDemoPopup : ScenePlay {};

}  // namespace

TEST_F(PassDemoMusic, AnotherTrackWaitsForTheNextResumeAndTheSameOneOnlyResumes) {
    DemoAudioSystem::playMusic("MusicBG1", 0.5f);
    EXPECT_EQ(Playing(), (Tracks{{"MusicBG1", false}}));
    DemoAudioSystem::PauseMusic();
    EXPECT_EQ(Playing(), (Tracks{{"MusicBG1", true}}));
    DemoAudioSystem::playMusic("MusicBG1", 0.5f);
    EXPECT_EQ(Playing(), (Tracks{{"MusicBG1", false}})) << "the same track resumes";

    // MusicBG1 is playing, not paused, when another track is asked for: it goes at once, and
    // nothing sounds until the resume.
    DemoAudioSystem::playMusic("MusicBG2", 0.5f);
    EXPECT_EQ(Playing(), Tracks{}) << "the new track waits";
    DemoAudioSystem::ResumeMusic();
    EXPECT_EQ(Playing(), (Tracks{{"MusicBG2", false}}));
}

TEST_F(PassDemoMusic, ATrackAskedForWhileMusicIsOffStartsWhenItIsAllowedAndResumed) {
    DemoAudioSystem::IsMusicEnable = false;
    DemoMusicManager::playMusicAtHome();
    EXPECT_EQ(Playing(), Tracks{});
    DemoAudioSystem::IsMusicEnable = true;
    DemoAudioSystem::ResumeMusic();
    EXPECT_EQ(Playing(), (Tracks{{"MusicBG1", false}}));

    DemoAudioSystem::StopMusic(1);
    // The second stop finds no track on, and must do no harm.
    DemoAudioSystem::StopMusic(1);
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("StopMusic 13")));
    DemoAudioSystem::ResumeMusic();
    EXPECT_EQ(Playing(), Tracks{}) << "a stop forgets the waiting track";

    DemoMusicManager::SetMusic({{"MusicBG2", 0.5f}});
    DemoMusicManager::playMusicAtGame();
    EXPECT_EQ(Playing(), (Tracks{{"MusicBG2", false}})) << "a list of one plays it in the game too";
}

TEST_F(PassDemoPopup, TheDemoPopupFadesInAndIsPutAwayOnlyWhenItsExitHasPlayed) {
    // Wired before it wakes, as a scene is.
    Engine::Object& root = Engine::Scene::Create("DemoPopup");
    root.SetActive(false);
    auto& canvas = root.Add<Engine::Canvas>();
    auto& group = root.Add<Engine::CanvasGroup>();
    group.alpha = 0;
    group.interactable = group.blocksRaycasts = false;
    Engine::Object& panel = root.AddChild("Panel");
    auto& state = root.Add<DemoGameEventState>();
    state.gameEventCanvas = canvas;
    state.bg = root.AddChild("Backdrop").Add<Engine::Image>();
    state.panel = panel;
    state.canvasGroup = group;
    root.SetActive(true);
    Step();
    // Waking hides the canvas, though nobody has asked for the popup to close.
    EXPECT_FALSE(canvas.IsEnabled());

    state.ShowGameEventPopup(true);
    EXPECT_TRUE(canvas.IsEnabled());
    // The backdrop takes its full colour at once; the panel starts at 0.9 of its size and grows to
    // 1.
    EXPECT_EQ(state.bg->color, Engine::Color(0, 0, 0, 0.98f));
    EXPECT_FLOAT_EQ(panel.localScale.x, 0.9f);
    Wait(0.2);
    EXPECT_FLOAT_EQ(panel.localScale.x, 1);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.interactable && group.blocksRaycasts);

    // Leaving half-way through an entrance: the entrance's growth stops, and the canvas goes once the exit has played.
    state.ShowGameEventPopup(false);
    state.ShowGameEventPopup(true);
    // Short enough to catch the entrance under way, as 0.2 seconds is enough for it to end.
    Wait(0.05);
    state.ShowGameEventPopup(false);
    EXPECT_LT(panel.localScale.x, 1);
    EXPECT_TRUE(canvas.IsEnabled());
    Wait(0.2);
    EXPECT_FALSE(canvas.IsEnabled());
    // The panel rests at 0.9 again, where the next entrance begins.
    EXPECT_FLOAT_EQ(panel.localScale.x, 0.9f);
    EXPECT_FLOAT_EQ(group.alpha, 0);
}
