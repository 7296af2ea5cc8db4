/*
 * Tests voices first without an audio device, where the length of a clip decides when it ends, and
 * then on a real device interface with a null driver. Pass moves the engine's clock and lets the
 * audio react, so the silent tests need no waiting. The last test checks the shipped sound files
 * themselves.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Time.h"
#include "engine/resources/Assets.h"

namespace {

using namespace Engine;
using namespace testing;

const Audio::Clip oneSecond{.name = "beep", .length = 1};

void Pass(double seconds) {
    Time::Advance(seconds);
    Audio::Update();
}

TEST(Audio, InSilenceAVoiceLastsAsLongAsItWouldBeHeard) {
    std::vector<std::string> heard;
    // The subscription has to be kept in a variable, since dropping it would stop the listening.
    const auto listening = Audio::Played().Subscribe([&](std::string name) { heard.push_back(name); });
    Audio::Voice plain, fast, delayed, looping;
    fast.SetPitch(2);
    looping.SetLooping(true);
    for (auto* voice : {&plain, &fast, &looping}) voice->Play(oneSecond);
    delayed.Play(oneSecond, 0.5f);
    const auto playing = [&] {
        return std::array{plain.IsPlaying(), fast.IsPlaying(), delayed.IsPlaying(), looping.IsPlaying()};
    };
    // The delayed voice is announced when it becomes audible, not when Play is called.
    EXPECT_THAT(heard, SizeIs(3));

    // Sound ignores the time scale, so the voices run on while the game stands still.
    Time::SetScale(0);
    Pass(0.6);
    EXPECT_THAT(heard, SizeIs(4));
    // At 0.6 s the voice at double pitch has ended after 0.5 s and the delayed one has begun; that
    // one ends at 0.5 + 1 = 1.5 s.
    EXPECT_THAT(playing(), ElementsAre(true, false, true, true));
    Pass(0.6);
    EXPECT_THAT(playing(), ElementsAre(false, false, true, true));
    Pass(0.6);
    EXPECT_THAT(playing(), ElementsAre(false, false, false, true));
}

TEST(Audio, ReturningToTheAppDoesNotLiftTheGamesOwnPause) {
    Audio::Voice voice;
    voice.Play(oneSecond);
    Audio::SetPaused(true);
    Audio::SetSuspended(true);
    // Suspension and pause are separate states, and ending one leaves the other in force.
    Audio::SetSuspended(false);
    Pass(5);
    EXPECT_TRUE(voice.IsPlaying());
    Audio::SetPaused(false);
    Pass(5);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST(Audio, OnADeviceAClipPlaysToItsEndByTheDevicesOwnClock) {
    // OpenAL Soft reads this when it starts, so it must be set before Open. The null driver needs
    // no sound card.
    setenv("ALSOFT_DRIVERS", "null", 1);
    Audio::Open(true);
    Audio::Voice voice;
    voice.Play(*Audio::LoadClip("Sounds/Button2"));
    voice.Pause();
    // Five seconds of engine time must not use up a clip that the device has paused.
    Pass(5);
    voice.Resume();
    ASSERT_TRUE(voice.IsPlaying());
    for (int tries = 0; tries < 1000 && voice.IsPlaying(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Engine time stands still here, so only the device's own progress can end the voice; the
        // loop gives up after about 10 seconds.
        Pass(0);
    }
    EXPECT_FALSE(voice.IsPlaying());
    Audio::Close();
}

TEST(Audio, EveryShippedClipIsAudibleAndNeitherClipsNorClicks) {
    const auto clips = Audio::LoadClips("Sounds");
    // Without the check for emptiness the loop below could pass with no clip at all.
    ASSERT_THAT(clips, AllOf(Not(IsEmpty()), SizeIs(Assets::List("Sounds").size())));
    for (const Audio::Clip* clip : clips) {
        const auto [lowest, highest] = std::ranges::minmax(clip->samples);
        // The peak counts in both directions: samples from -20000 to 12000 give 20000, which is
        // within the limits.
        EXPECT_THAT(std::max<int>(highest, -lowest), AllOf(Gt(3000), Lt(30000))) << clip->name;
        // True of a loop without a seam, and of a one-shot that begins and ends in silence.
        EXPECT_NEAR(clip->samples.front(), clip->samples.back(), 300) << clip->name;
    }
}

}  // namespace
