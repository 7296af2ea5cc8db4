/*
 * Loads sound files into a pool of streams and plays them by name. Init must come first: it maps
 * each name to a file id, which Play looks up to start a stream. Play then notes the stream's id,
 * by which RemoveEffect can stop it. All of this state is static, but nothing plays without a
 * manager in the scene.
 */
#include "services/library/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/TextForms.h"
#include "engine/storage/Settings.h"

namespace PemaroLibs {

using namespace Engine;

void AudioManager::Init(const std::vector<std::string>& _sounds) {
    sounds = _sounds;
    Log::Info("AudioManager Initialized!");
    pool = StreamPool(maxStreams);
    allMusic.clear();
    // Stream ids start again in the new pool, so the old ones would name other sounds.
    streamingMusics.clear();
    for (const std::string& file : sounds)
        allMusic.emplace(TextForms::ReplaceAll(file, ".mp3", ""), LoadAudio("Musics/" + file));
}

void AudioManager::PlayEffect(const std::string& sound, float delay, float volume, float speed) {
    if (!I() || GetIsMute()) return;
    if (delay == 0) return Play(sound, volume, speed);
    // The lambda copies its values, since the caller's string may be gone when the delay ends.
    I()->StartRoutine(CallBlockCodeAfterDelay([=] { Play(sound, volume, speed); }, delay));
}

void AudioManager::Play(const std::string& sound, float volume, float speed) {
    Log::Info("PlayEffect {}", sound);
    // A stream of 0 stands for failure, whether the name is unknown or the pool gave none.
    const int stream = allMusic.contains(sound) ? pool.Play(allMusic[sound], volume, speed) : 0;
    if (stream == 0) return Log::Error("AudioManager: no sound named {} is loaded", sound);
    streamingMusics.emplace(sound, stream);
}

void AudioManager::RemoveEffect(const std::string& sound) {
    if (streamingMusics.contains(sound)) pool.Stop(streamingMusics[sound]);
}

bool AudioManager::GetIsMute() {
    return Settings::GetInt(SETTINGS_KEY) == 1;
}

void AudioManager::SetIsMute(bool isMute) {
    Settings::SetInt(SETTINGS_KEY, isMute);
}

Routine AudioManager::CallBlockCodeAfterDelay(Action callback, float delay) {
    co_await Seconds(delay);
    if (callback) callback();
}

}  // namespace PemaroLibs
