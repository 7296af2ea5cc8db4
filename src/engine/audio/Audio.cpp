/*
 * Plays clips through voices, with or without a sound device. Each Voice owns a Playback, and this
 * file keeps weak references to them all so that the global volume, pause and suspension can reach
 * every one. Play sets the clip, and Begin opens a Channel if there is a speaker. Update then ends
 * the clip when its channel has finished or, without a channel, when the counted position reaches
 * the clip's length.
 */
#include "engine/audio/Audio.h"

#include <optional>

#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Engine::Audio {

struct Playback {
    /// Null while stopped.
    const Clip* clip = nullptr;
    // Seconds left before the clip begins; Advance counts it down, and only while the playback is
    // running.
    float delay = 0;
    /// Seconds into the clip, kept only while there is no channel to ask.
    double position = 0;
    float volume = 1;
    float pitch = 1;
    bool isLooping = false;
    bool isMuted = false;
    bool isPaused = false;
    std::optional<Channel> channel;
};

namespace {

// Above zero, so that a silent playback always moves forward and reaches its end.
constexpr float lowestPitch = 0.01f;

struct State {
    std::shared_ptr<Speaker> speaker;
    float volume = 1;
    bool isPaused = false;
    bool isSuspended = false;
} state;

// Weak, so that destroying a Voice destroys its Playback and channel. Moving a Voice keeps the
// same Playback, so its entry stays valid.
std::vector<std::weak_ptr<Playback>> playbacks;

void ForEachPlayback(void (*visit)(Playback&)) {
    std::erase_if(playbacks, [](const auto& entry) { return entry.expired(); });
    // By index: whoever hears of a clip starting may make another voice.
    for (std::size_t i = 0; i < playbacks.size(); ++i) {
        // The lock keeps the playback alive during the visit, even if a listener destroys its
        // voice.
        if (const auto playback = playbacks[i].lock()) visit(*playback);
    }
}

// The voice's own pause, the game's pause and the suspension are separate: lifting one leaves the
// others in force.
bool IsRunning(const Playback& playback) {
    return playback.clip && !playback.isPaused && !state.isPaused && !state.isSuspended;
}

void TellChannel(Playback& playback) {
    // Without a channel, during a delay or in silence, the settings simply stay in the Playback;
    // Begin applies them once it has made one.
    if (!playback.channel) return;
    const float volume = playback.isMuted ? 0 : playback.volume * state.volume;
    playback.channel->Adjust(volume, playback.pitch, playback.isLooping);
    playback.channel->SetRunning(IsRunning(playback));
}

void Begin(Playback& playback) {
    if (state.speaker) playback.channel.emplace(state.speaker, *playback.clip);
    // A new channel is held, and this sets it going only if nothing is paused. A clip played
    // during a global pause therefore starts when that is lifted.
    TellChannel(playback);
    Played().Raise(playback.clip->name);
}

// Clears what belongs to the clip. Volume, pitch, looping and mute belong to the voice and carry
// over to the next clip.
void End(Playback& playback) {
    playback.clip = nullptr;
    playback.position = 0;
    playback.isPaused = false;
    playback.channel.reset();
}

void Advance(Playback& playback) {
    if (!IsRunning(playback)) return;
    const float seconds = Time::Delta(Clock::Real);
    if (playback.delay > 0) {
        playback.delay -= seconds;
        // A clip starts on a frame, and the overshoot is not carried into it: a delay of 0.5 s
        // with frames of 0.2 s begins on the third.
        if (playback.delay <= 0) Begin(playback);
    } else if (playback.channel) {
        if (playback.channel->IsFinished()) End(playback);
    } else {
        // At pitch 2, half a second of real time moves one second through the clip.
        playback.position += seconds * playback.pitch;
        // Keeps the remainder, so a loop does not drift: 2.5 s into a 2 s clip becomes 0.5 s.
        if (playback.isLooping) playback.position = std::fmod(playback.position, playback.clip->length);
        if (playback.position >= playback.clip->length) End(playback);
    }
}

}  // namespace

Voice::Voice() : playback(std::make_shared<Playback>()) {
    playbacks.push_back(playback);
}

void Voice::Play(const Clip& clip, float delay) {
    // Also lifts the voice's own pause, so a voice that was paused before Play is heard.
    End(*playback);
    playback->clip = &clip;
    playback->delay = delay > 0 ? delay : 0;
    // Without a delay the clip begins within this call, and listeners of Played run before Play
    // returns.
    if (playback->delay == 0) Begin(*playback);
}

void Voice::Stop() {
    End(*playback);
}

void Voice::Pause() {
    playback->isPaused = true;
    TellChannel(*playback);
}

void Voice::Resume() {
    playback->isPaused = false;
    TellChannel(*playback);
}

bool Voice::IsPlaying() const {
    return playback->clip && !playback->isPaused;
}

void Voice::SetVolume(float volume) {
    playback->volume = Clamp01(volume);
    TellChannel(*playback);
}

float Voice::Volume() const {
    return playback->volume;
}

void Voice::SetPitch(float pitch) {
    playback->pitch = std::max(lowestPitch, pitch);
    TellChannel(*playback);
}

float Voice::Pitch() const {
    return playback->pitch;
}

void Voice::SetLooping(bool looping) {
    playback->isLooping = looping;
    TellChannel(*playback);
}

bool Voice::IsLooping() const {
    return playback->isLooping;
}

void Voice::SetMuted(bool muted) {
    playback->isMuted = muted;
    TellChannel(*playback);
}

void SetPaused(bool paused) {
    state.isPaused = paused;
    ForEachPlayback(TellChannel);
}

bool IsPaused() {
    return state.isPaused;
}

void SetVolume(float volume) {
    state.volume = Clamp01(volume);
    ForEachPlayback(TellChannel);
}

float Volume() {
    return state.volume;
}

Event<std::string>& Played() {
    static Event<std::string> played;
    return played;
}

void Open(bool realDevice) {
    Close();
    if (!realDevice) return;
    state.speaker = Speaker::Open();
    if (!state.speaker) Log::Info("There is no sound device; the game will be silent");
}

void Close() {
    // Channels share ownership of the speaker, so they go first; the device closes when the state
    // below lets go of it.
    ForEachPlayback(End);
    state = {};
}

void Update() {
    ForEachPlayback(Advance);
}

void SetSuspended(bool suspended) {
    state.isSuspended = suspended;
    ForEachPlayback(TellChannel);
}

}  // namespace Engine::Audio
