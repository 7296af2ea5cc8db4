/*
 * Plays sounds and music through the static audio calls inside a live App, then judges the result
 * by what the scene's audio sources are doing. Nothing is heard until frames run, so a test makes
 * its calls, lets game time pass and then lists the clips that still play. The sound, music and
 * vibration switches of GameData act as further input, and the log and the haptic signal are
 * watched through listeners.
 */
#include "screens/audio/AudioSystem.h"

#include <gmock/gmock.h>

#include "engine/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "level/data/GameData.h"
#include "screens/audio/VibrateManager.h"
#include "screens/audio/sfxCtrl.h"

namespace {

using namespace Engine;
using namespace testing;

class AudioSystemTest : public Test {
protected:
    // The app member is constructed before this body runs, so Init already has a living App to
    // work in.
    AudioSystemTest() { AudioSystem::Init(); }

    /// What is playing after that much time, and at least one frame.
    std::vector<std::string> PlayingAfter(double seconds = App::FrameSeconds) {
        app.Run(seconds);
        std::vector<std::string> names;
        // The names come out in the order in which the scene finds the sources, and the
        // ElementsAre checks rely on that order.
        for (const auto& source : Scene::FindAll<AudioSource>()) {
            if (source->IsPlaying()) names.push_back(source->clip->name);
        }
        return names;
    }

    App app;
};

// Time spent under PauseSound or at time scale 0 must not use up the effect's life. The one frame
// run after ResumeSound does count, and the 0.1 s margins around twice the length absorb it.
TEST_F(AudioSystemTest, AnEffectLivesTwiceItsLengthInUnpausedGameTime) {
    const auto effect = AudioSystem::playEffectHasReturnObject("Appear_01", 0.45f);
    const auto loop = AudioSystem::playEffectLoop("icon_drop_1", 1);
    const sfxCtrl& sound = effect->Require<sfxCtrl>();
    // The length is copied now because the component goes away with the effect, and the reference
    // to it must not be used after that.
    const float length = sound.sfx->length;

    AudioSystem::PauseSound();
    EXPECT_THAT(PlayingAfter(5), IsEmpty());
    AudioSystem::ResumeSound();
    EXPECT_THAT(PlayingAfter(), ElementsAre("Appear_01", "icon_drop_1"));
    EXPECT_EQ(sound.AS->Volume(), 0.45f);

    Time::SetScale(0);
    app.Run(5);
    Time::SetScale(1);
    app.Run(2 * length - 0.1);
    EXPECT_TRUE(effect);
    app.Run(0.2);
    EXPECT_FALSE(effect);

    // A loop has no such end: it outlasts ten more seconds and stops only when its object is
    // destroyed.
    EXPECT_THAT(PlayingAfter(10), ElementsAre("icon_drop_1"));
    loop->Destroy();
    EXPECT_THAT(PlayingAfter(), IsEmpty());
}

TEST_F(AudioSystemTest, EverySoundTheGamePlaysIsShipped) {
    for (const char* name :
         {"icon_drop_1",    "Short_Whoosh_1",   "Appear_01",    "ClockEnd",   "areablaster_bonus", "Clock",
          "activate_bonus", "Counter_one_shot", "create_bonus", "Correct",    "blaster",           "Coin Fountain",
          "Achievement 3",  "christmas",        "GameOver",     "Update Cut", "Achievement 2",     "Decide",
          "Button Click",   "Pick Coin 3",      "Sound -008",   "Sound -009", "Win Orchestral",    "Lose Orchestral",
          "Button2",        "ui_decline"}) {
        SCOPED_TRACE(name);
        const auto effect = AudioSystem::playEffectHasReturnObject(name, 1);
        // The next lines reach through the handle, so an empty one has to end the test here. The
        // names after it are then not tried.
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->Require<sfxCtrl>().sfx->name, name);
        EXPECT_GT(effect->Require<sfxCtrl>().sfx->length, 0);
    }
}

TEST_F(AudioSystemTest, TheSwitchKeepsNewEffectsFromStartingButStopsNone) {
    AudioSystem::playEffect("Win Orchestral", 1);
    GameData::SetIsSound(false);
    AudioSystem::playEffect("Button2", 1);
    // With the switch off a loop gives back an empty handle, so callers must test it before use.
    EXPECT_FALSE(AudioSystem::playEffectLoop("icon_drop_1", 1));
    EXPECT_THAT(PlayingAfter(), ElementsAre("Win Orchestral"));
}

TEST_F(AudioSystemTest, AnUnknownSoundIsLoggedAndPlaysNothing) {
    std::vector<std::string> lines;
    Log::SetListener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(AudioSystem::playEffectHasReturnObject("kazoo", 1));
    // The listener holds a reference to the local list, so it is taken off before that list goes
    // out of scope.
    Log::SetListener({});
    EXPECT_THAT(lines, ElementsAre("AudioSystem sound not found: kazoo",
                                   "playEffect error: Sound not found (sound name: kazoo)"));
}

TEST_F(AudioSystemTest, ANewTrackWaitsForTheOldToFadeAndTheLastRequestWins) {
    AudioSystem::playMusic("MusicBG1", 0.8f);
    // One frame lets the first track really start, so the next request meets playing music and has
    // to fade it out.
    app.Step();
    AudioSystem::playMusic("MusicBG2", 1);
    EXPECT_THAT(PlayingAfter(0.5), ElementsAre("MusicBG1"));
    // Half a second into the fade about a quarter of the 0.8 is left; the tolerance of 0.02 covers
    // the frame at which it is read.
    EXPECT_NEAR(Scene::Find<AudioSource>()->Volume(), 0.2, 0.02);
    AudioSystem::playMusic("christmas", 1);
    // 1.1 s after the second request the fade is over. MusicBG2 was replaced while it waited, so
    // it is skipped.
    EXPECT_THAT(PlayingAfter(0.6), ElementsAre("christmas"));
}

TEST_F(AudioSystemTest, MusicThatIsStoppedInItsFirstFrameStillFadesAway) {
    AudioSystem::playMusic("MusicBG1", 1);
    // No frame has run since the request. The track still counts as playing 1.1 s later and is
    // gone by 1.3 s.
    AudioSystem::StopMusic(1);
    EXPECT_THAT(PlayingAfter(1.1), ElementsAre("MusicBG1"));
    EXPECT_THAT(PlayingAfter(0.2), IsEmpty());
}

TEST_F(AudioSystemTest, MusicAskedForWhileMutedStartsOnResume) {
    GameData::SetIsMusic(false);
    AudioSystem::playMusic("MusicBG1", 1);
    // Resuming does not override the switch, but the request is kept: the same call starts the
    // track once the switch is on.
    AudioSystem::ResumeMusic();
    EXPECT_THAT(PlayingAfter(), IsEmpty());

    GameData::SetIsMusic(true);
    AudioSystem::ResumeMusic();
    EXPECT_THAT(PlayingAfter(), ElementsAre("MusicBG1"));
    AudioSystem::PauseMusic();
    EXPECT_THAT(PlayingAfter(), IsEmpty());
    AudioSystem::ResumeMusic();
    EXPECT_THAT(PlayingAfter(), ElementsAre("MusicBG1"));
}

TEST(VibrateManager, FollowsTheVibrationSwitch) {
    App app;
    std::vector<Device::Haptic> felt;
    // The subscription is declared after the list it fills, so it is destroyed first.
    const auto feeling = Device::HapticPlayed().Subscribe([&](Device::Haptic haptic) { felt.push_back(haptic); });
    VibrateManager::I().Haptic(Device::Haptic::MediumImpact);
    GameData::SetIsViBrate(false);
    VibrateManager::I().Haptic(Device::Haptic::LightImpact);
    EXPECT_THAT(felt, ElementsAre(Device::Haptic::MediumImpact));
}

}  // namespace
