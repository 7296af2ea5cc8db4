/*
 * Tests the two sound players and the particle pool. AudioManager plays named files as streams, up
 * to nine at once, while SoundManager plays clips through reusable sources. Their static calls
 * need a manager in a scene, and a delayed sound needs it to stay there. Played names gather in
 * "heard" over the whole test, so its counts include earlier sounds.
 */
#include "LibraryScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Settings.h"
#include "services/library/AudioManager.h"
#include "services/library/SoundManager.h"

namespace {

using namespace Engine;
using namespace testing;

using LibrarySound = LibraryScene;

TEST_F(LibrarySound, TheStreamPlayerKeepsNineStreamsAndStopsANamesFirst) {
    using PemaroLibs::AudioManager;
    const std::string music = "MusicBG1";
    // Sounds are called by file name without the extension. This runs before a manager exists, and
    // the effect asked for below is therefore not heard.
    AudioManager::Init({music + ".mp3", "missing.mp3"});
    AudioManager::PlayEffect(music);
    Scene::Create("Audio").Add<AudioManager>();
    AudioManager::PlayEffect("missing");
    AudioManager::PlayEffect("unknown");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Logged(), Contains(HasSubstr("no sound named unknown")));

    AudioManager::PlayEffect(music);
    // Delay, volume and pitch. It was asked for before the mute, which stops only new requests, so
    // it still starts half a second later.
    AudioManager::PlayEffect(music, 0.5f, 0.5f, 1.2f);
    AudioManager::SetIsMute(true);
    AudioManager::PlayEffect(music);
    EXPECT_THAT(heard, SizeIs(1));
    Wait(0.6);
    // Stops the oldest stream of that name, the one at full volume, and leaves the delayed one.
    AudioManager::RemoveEffect(music);
    EXPECT_THAT(AudioManager::Streams().Playing(),
                ElementsAre(AllOf(Property(&Audio::Voice::Volume, 0.5f), Property(&Audio::Voice::Pitch, 1.2f))));

    AudioManager::SetIsMute(false);
    // With the one left over this would make ten. All nine that remain have volume 1, so the
    // half-loud older one had to go.
    for (int i = 0; i < 9; ++i) AudioManager::PlayEffect(music);
    EXPECT_THAT(AudioManager::Streams().Playing(), AllOf(SizeIs(9), Each(Property(&Audio::Voice::Volume, 1))));
}

TEST_F(LibrarySound, TheStreamPlayerKeepsTheFirstFileOfAName) {
    using PemaroLibs::AudioManager;
    Scene::Create("Audio").Add<AudioManager>();
    // Both are named "Clock"; only the first file can be read.
    AudioManager::Init({"Clock.mp3", "Clock.mp3.mp3", "button.mp3"});
    EXPECT_THAT(AudioManager::sounds, ElementsAre("Clock.mp3", "Clock.mp3.mp3", "button.mp3"));
    AudioManager::PlayEffect("Clock");
    AudioManager::PlayEffect("button");
    EXPECT_THAT(heard, ElementsAre("Clock", "button"));

    AudioManager::PlayEffect("Clock", 0.5f);
    // Destroyed while the delayed "Clock" is still waiting.
    AudioManager::I()->Owner().Destroy();
    Wait(0.6);
    EXPECT_THAT(heard, SizeIs(2)) << "a delayed sound goes with its manager";
}

TEST_F(LibrarySound, TheSoundManagerOverlapsAClipAndReusesItsSources) {
    Scene::Create("Sounds").Add<SoundManager>();
    SoundManager::PlayEffect("unknown");
    EXPECT_THAT(Logged(), Contains(HasSubstr("no sound named unknown")));
    SoundManager::PlayEffect("MusicBG1");
    Step();
    // The first is still playing, so a second source is needed for the overlap.
    SoundManager::PlayEffect("MusicBG1");
    const auto sources = Scene::FindAll<AudioSource>();
    ASSERT_THAT(sources, SizeIs(2));
    EXPECT_TRUE(sources[0]->IsPlaying() && sources[1]->IsPlaying());
    SoundManager::RemoveEffect("MusicBG1");
    EXPECT_FALSE(sources[0]->IsPlaying() || sources[1]->IsPlaying());
    EXPECT_TRUE(sources[0]->Owner().IsActive()) << "taken back only by the next frame's request";

    // A source destroyed from outside must not break the pool: the next request skips it and uses
    // the other.
    sources[0]->Owner().Destroy();
    Step();
    SoundManager::PlayEffect("MusicBG1");
    EXPECT_TRUE(sources[1]->IsPlaying());
    SoundManager::SetIsMute(true);
    SoundManager::PlayEffect("MusicBG1");
    // Two overlapping and one reused; the muted request is not counted.
    EXPECT_THAT(heard, SizeIs(3));
}

TEST_F(LibrarySound, TheSoundManagerKeepsItsMuteSwitchWhereItsSceneSays) {
    Object& holder = Scene::Create("Sounds");
    // Kept inactive while its fields are set, so that the manager wakes with the key and values
    // chosen here.
    holder.SetActive(false);
    auto& manager = holder.Add<SoundManager>();
    manager.CustomKey = "quiet";
    manager.DefaultValue = 2;
    manager.TrueValue = 7;
    holder.SetActive(true);
    Step();

    // Muting writes TrueValue under the custom key and unmuting writes DefaultValue; the usual
    // "mute" key stays unwritten.
    SoundManager::SetIsMute(true);
    EXPECT_EQ(Settings::GetInt("quiet"), 7);
    EXPECT_FALSE(Settings::Get("mute"));
    SoundManager::PlayEffect("button", 0, 0.5f);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Logged(), AllOf(Contains("Play Effect: True button 0 0.5"), Not(Contains("Play Effect"))));

    SoundManager::SetIsMute(false);
    EXPECT_EQ(Settings::GetInt("quiet"), 2);
    SoundManager::PlayEffect("button", 0.5f);
    EXPECT_THAT(heard, IsEmpty());
    Wait(0.55);
    EXPECT_THAT(heard, ElementsAre("button"));

    // Repeats the clip every half second from the start: at 0, 0.5 and 1.0, so three have played
    // by 1.05.
    manager.StartRoutine(manager.TestPlayAudio("Clock", 0.5f));
    Wait(1.05);
    EXPECT_THAT(heard, ElementsAre("button", "Clock", "Clock", "Clock"));
}

TEST_F(LibrarySound, AParticlePoolTakesBackOnlyWhatHasDiedOut) {
    ParticlePooling pool(
        Template("Puff", [](Object& root) { root.Add<ParticleSystem>(std::vector<Emitter>{{.burst = 3}}); }));
    ParticleSystem& first = pool.Spawn();
    ParticleSystem& idle = pool.Spawn();
    EXPECT_NE(&first, &idle) << "nothing is taken back within a frame";
    // Only this one has live particles. On the next frame the pool may take back the idle one,
    // which never played, but not this one.
    first.Play();
    Step();
    EXPECT_EQ(&pool.Spawn(), &idle);
    Wait(1.5);
    // After 1.5 seconds the burst has died out, so both are free: the first is handed out again
    // and the idle one is switched off.
    EXPECT_EQ(&pool.Spawn(), &first);
    EXPECT_FALSE(idle.Owner().IsActive());
}

}  // namespace
