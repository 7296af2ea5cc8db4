#pragma once

#include <map>

#include "engine/audio/SoundObject.h"
#include "engine/core/RunStatics.h"

namespace MetaLayer::MissionPass {

/// One playing sound of the demonstration: an effect or the music.
class DemoSfxCtrl final : public Engine::SoundObject {
public:
    /// A sound that has not started yet has no source to mute, which is logged as an error.
    void MuteSfx();
    void UnMuteSfx();
};

/// The demonstration's sound effects and its one music track. A track asked for while music is off, or while another
/// is stopping, waits and starts with the next ResumeMusic.
class DemoAudioSystem {
public:
    static void Init();
    static void PlayOneShotEffect(const std::string& sound) { playEffect(sound, 1); }
    static void playEffect(const std::string& sound, float volume) { playEffectHasReturnObject(sound, volume); }
    /// Empty while effects are off, or before Init.
    static Engine::Handle<Engine::Object> playEffectHasReturnObject(const std::string& sound, float volume);
    static Engine::Handle<Engine::Object> playEffectLoop(const std::string& sound, float volume);
    static void PauseSound();
    static void ResumeSound();
    static void playMusic(const std::string& music, float volume);
    static void StopMusic(float fadecutoutDuration);
    static void PauseMusic();
    static void ResumeMusic();
    static bool RemoveEffect(Engine::Handle<Engine::Object> effect);

    static inline bool IsSoundEnable = true;
    static inline bool IsMusicEnable = true;

private:
    static Engine::Handle<Engine::Object> MakeSound(const std::string& sound, float volume, bool loop);
    static void DestroyMusic();

    static inline std::pair<std::string, float> _musicCatched;
    static inline bool _isWaitingForCutOutMusic = false;
    static inline std::map<std::string, const Engine::Audio::Clip*> allMusic;
    static inline Engine::Handle<Engine::Object> sfxGo;
    static inline std::vector<Engine::Handle<Engine::Object>> soundSFXs;
    static inline Engine::Handle<Engine::Object> musicSFX;
    static inline std::string musicName;
    static inline const bool kept =
        Engine::RunStatics::Keep(IsSoundEnable, IsMusicEnable, _musicCatched, _isWaitingForCutOutMusic, musicName);
};

/// The home and game music lists of the demonstration.
class DemoMusicManager {
public:
    using Track = std::pair<std::string, float>;

    static void Init();
    static void PlayMusic(const std::string& music, float volume) { DemoAudioSystem::playMusic(music, volume); }
    static void StopMusic(float duration) { DemoAudioSystem::StopMusic(duration); }
    static void playMusicAtHome();
    static void playMusicAtGame();
    static void SetMusic(std::vector<Track> musics) { _musics = std::move(musics); }
    static void ResetMusic() { _musics = _defaultMusic; }
    static void RefreshCurrentMusic();

private:
    static inline std::vector<Track> _musics;
    static inline std::vector<Track> _defaultMusic;
    static inline int _lastPlayedMusicIndex = -1;
    static inline const bool kept = Engine::RunStatics::Keep(_musics, _defaultMusic, _lastPlayedMusicIndex);
};

struct DemoVibrateManager {
    static void Haptic();
};

}  // namespace MetaLayer::MissionPass
