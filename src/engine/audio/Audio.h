#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

/// Sound, for the main thread. Without a device everything behaves the same, in silence, by the frame clock.
namespace Engine::Audio {

struct Clip {
    /// The file's name without its folder and extension.
    std::string name;
    /// In seconds.
    float length = 0;
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

/// The clip of a resource path such as "Sounds/Button2", which is a 16-bit WAV file under assets/. It is read once and
/// lives as long as the program. Null when there is no such file, or when it is damaged, which is logged.
const Clip* LoadClip(std::string_view path);
/// Every clip directly in a resource folder, by name.
std::vector<const Clip*> LoadClips(std::string_view folder);

struct Playback;

/// Plays one clip at a time, on real time. It falls silent when it is destroyed.
class Voice {
public:
    Voice();
    Voice(Voice&&) = default;
    Voice& operator=(Voice&&) = default;

    /// Starts from the beginning after `delay` seconds, in place of whatever was playing.
    void Play(const Clip& clip, float delay = 0);
    void Stop();
    void Pause();
    void Resume();
    /// True from Play, through the delay, to the clip's end, but not while the voice itself is paused.
    bool IsPlaying() const;

    /// 0 to 1.
    void SetVolume(float volume);
    float Volume() const;
    /// 2 is twice as fast and an octave higher.
    void SetPitch(float pitch);
    float Pitch() const;
    void SetLooping(bool looping);
    bool IsLooping() const;
    /// A muted voice plays on unheard, and keeps its volume.
    void SetMuted(bool muted);

private:
    std::shared_ptr<Playback> playback;
};

/// Holds every voice where it is, those that start meanwhile too.
void SetPaused(bool paused);
bool IsPaused();
/// 0 to 1, on top of each voice's own.
void SetVolume(float volume);
float Volume();

/// Raised with the clip's name whenever one starts.
Event<std::string>& Played();

// For the main loop.

/// Stays silent when `realDevice` is false or there is none.
void Open(bool realDevice);
/// Stops every voice and restores the pause and the volume.
void Close();
/// Once per frame, after the clocks have moved.
void Update();
/// Like SetPaused, for the time that the app is in the background; the game's own pause stays as it is.
void SetSuspended(bool suspended);

}  // namespace Engine::Audio
