#pragma once

#include <string>

#include "engine/scene/Object.h"

/// The game's sound player. A sound is named after its clip under Sounds/ and plays on a scene object of its own.
/// The player's switches keep new sounds from starting; they do not stop those that are playing.
class AudioSystem final {
public:
    AudioSystem() = delete;

    /// Nothing plays before this, nor after the scene in which it was called has gone.
    static void Init();
    static void PreloadSound(const std::string& soundName);

    static void playEffect(const std::string& sound, float volume);
    static void PlayOneShotEffect(const std::string& sound);
    /// The object goes away by itself. Empty when nothing plays.
    static Engine::Handle<Engine::Object> playEffectHasReturnObject(const std::string& sound, float volume);
    /// Plays until the caller destroys the object. Empty when nothing plays.
    static Engine::Handle<Engine::Object> playEffectLoop(const std::string& sound, float volume);

    /// All live effects, but only while sound is switched on.
    static void PauseSound();
    static void ResumeSound();
    /// Takes an effect out of reach of PauseSound and ResumeSound; it plays on.
    static void RemoveEffect(Engine::Handle<Engine::Object> effect);

    /// Another track first fades out for a second. While music is switched off, the request waits for ResumeMusic.
    static void playMusic(const std::string& music, float volume);
    /// Drops a waiting request too.
    static void StopMusic(float fadecutoutDuration);
    static void PauseMusic();
    /// Starts the waiting request, or else resumes the paused track.
    static void ResumeMusic();
};
