#pragma once

#include <map>

#include "services/framework/SceneSingleton.h"
#include "services/library/PollingPool.h"

/// Plays the clips of the folder Sounds/ by name. Each has a pool of sources, so a clip can overlap itself.
class SoundManager final : public SceneSingleton<SoundManager> {
public:
    /// An unknown name is logged and plays nothing.
    static void PlayEffect(const std::string& sound, float delay = 0, float volume = 1);
    /// Stops every source that plays it.
    static void RemoveEffect(const std::string& sound);

    static bool GetIsMute();
    static void SetIsMute(bool isMute);

    /// Sets the source up and returns it; empty in a scene without a manager.
    static Engine::Handle<Engine::AudioSource> AddAudio(Engine::AudioSource& source, const Engine::Audio::Clip& clip,
                                                        bool loop, bool playAwake, float vol);
    static Engine::Handle<Engine::AudioSource> GetAudioSource() { return nullptr; }

    /// Makes the pools anew; waking does this.
    void Init();
    /// Plays the sound every `delay` seconds until it is stopped.
    Engine::Routine TestPlayAudio(std::string sound, float delay);

    /// The stored mute switch: its key, and its values for off and on. Read when the manager wakes.
    std::string CustomKey = "mute";
    int DefaultValue = 0;
    int TrueValue = 1;
    /// Builds the object of every source.
    Engine::Template::Builder sourceTemplate = [](Engine::Object& root) { root.Add<Engine::AudioSource>(); };
    /// The names of the clips, filled by Init.
    std::vector<std::string> sounds;

private:
    void Awake() override;

    static inline std::string SETTINGS_KEY = "mute";
    static inline int SETTINGS_DEFAULT_VALUE = 0;
    static inline int SETTINGS_TRUE_VALUE = 1;
    static inline std::map<std::string, SoundPool> allMusic;
};
