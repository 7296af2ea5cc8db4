#pragma once

#include <map>

#include "services/framework/SceneSingleton.h"
#include "services/library/StreamPool.h"

namespace PemaroLibs {

/// Plays sounds of the folder Musics/, which is a link to Sounds/, by name and on nine streams.
/// It is silent in a scene that does not hold it.
class AudioManager final : public SceneSingleton<AudioManager> {
public:
    /// A sound is named after its file, without ".mp3"; the first file of a name wins.
    static void Init(const std::vector<std::string>& _sounds);
    static int LoadAudio(const std::string& path) { return pool.Load(path); }

    /// `delay` is game time. The mute switch is read now, not when the delay ends.
    static void PlayEffect(const std::string& sound, float delay = 0, float volume = 1, float speed = 1);
    /// Stops the stream on which that name played first.
    static void RemoveEffect(const std::string& sound);

    static bool GetIsMute();
    static void SetIsMute(bool isMute);

    static Engine::Routine CallBlockCodeAfterDelay(Engine::Action callback, float delay);
    static const StreamPool& Streams() { return pool; }

    /// The files given to Init.
    static inline std::vector<std::string> sounds;

private:
    static constexpr std::string_view SETTINGS_KEY = "mute";
    static constexpr std::size_t maxStreams = 9;

    static void Play(const std::string& sound, float volume, float speed);

    static inline StreamPool pool{maxStreams};
    /// File ids and stream ids by name.
    static inline std::map<std::string, int> allMusic;
    static inline std::map<std::string, int> streamingMusics;
};

}  // namespace PemaroLibs
