#include "engine/scene/Scene.h"
#include "matchpass/demo/DemoAudioSystem.h"
#include "support/ScenePlay.h"

using namespace MetaLayer::MissionPass;

namespace {

struct PassDemoMusic : ScenePlay {
    PassDemoMusic() {
        DemoAudioSystem::IsMusicEnable = true;
        DemoMusicManager::Init();
    }
    ~PassDemoMusic() override { DemoAudioSystem::StopMusic(0); }

    /// The tracks that are on, and whether each is paused.
    std::vector<std::pair<std::string, bool>> Playing() {
        Step();
        std::vector<std::pair<std::string, bool>> tracks;
        for (const auto& sound : Engine::Scene::FindAll<DemoSfxCtrl>())
            if (sound->loop && sound->sfx) tracks.emplace_back(sound->sfx->name, sound->IsPaused());
        return tracks;
    }
    using Tracks = std::vector<std::pair<std::string, bool>>;
};

}  // namespace

TEST_F(PassDemoMusic, AnotherTrackWaitsForTheNextResumeAndTheSameOneOnlyResumes) {
    DemoAudioSystem::playMusic("MusicBG1", 0.5f);
    EXPECT_EQ(Playing(), (Tracks{{"MusicBG1", false}}));
    DemoAudioSystem::PauseMusic();
    EXPECT_EQ(Playing(), (Tracks{{"MusicBG1", true}}));
    DemoAudioSystem::playMusic("MusicBG1", 0.5f);
    EXPECT_EQ(Playing(), (Tracks{{"MusicBG1", false}})) << "the same track resumes";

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
    DemoAudioSystem::StopMusic(1);
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("StopMusic 13")));
    DemoAudioSystem::ResumeMusic();
    EXPECT_EQ(Playing(), Tracks{}) << "a stop forgets the waiting track";

    DemoMusicManager::SetMusic({{"MusicBG2", 0.5f}});
    DemoMusicManager::playMusicAtGame();
    EXPECT_EQ(Playing(), (Tracks{{"MusicBG2", false}})) << "a list of one plays it in the game too";
}
