/*
 * Builds one pool of audio sources per clip and plays clips by name from them. Awake copies the
 * mute settings of the instance into statics, which the static methods read, and then Init fills
 * the pools. PlayEffect takes a source from the clip's pool, which takes finished sources back by
 * itself, so nothing has to return them.
 */
#include "services/library/SoundManager.h"

#include "engine/core/TextForms.h"
#include "engine/storage/Settings.h"

using namespace Engine;

void SoundManager::Awake() {
    SETTINGS_KEY = CustomKey;
    SETTINGS_DEFAULT_VALUE = DefaultValue;
    SETTINGS_TRUE_VALUE = TrueValue;
    Init();
}

void SoundManager::Init() {
    allMusic.clear();
    sounds.clear();
    for (const Audio::Clip* clip : Audio::LoadClips("Sounds")) {
        sounds.push_back(clip->name);
        Log::Info("{}", clip->name);
        // The builder runs when the pool needs another source, so it keeps its own copy of
        // sourceTemplate and the clip's pointer.
        const Template source(clip->name, [build = sourceTemplate, clip](Object& root) {
            build(root);
            AddAudio(root.Require<AudioSource>(), *clip, false, false, 1);
        });
        // try_emplace keeps the first clip of a name; a later one gets no pool.
        if (I() && allMusic.try_emplace(clip->name, source).second) Log::Info("Added: {}", clip->name);
    }
    Log::Info("Finish load audio");
}

Handle<AudioSource> SoundManager::AddAudio(AudioSource& source, const Audio::Clip& clip, bool loop, bool playAwake,
                                           float vol) {
    if (!I()) return nullptr;
    source.clip = &clip;
    source.SetLooping(loop);
    source.playOnAwake = playAwake;
    source.SetVolume(vol);
    return source;
}

void SoundManager::PlayEffect(const std::string& sound, float delay, float volume) {
    Log::Warning("Play Effect: {} {} {} {}", TextForms::BoolText(GetIsMute()), sound, delay, volume);
    // Comes before the lookup, so an unknown name is not reported as an error while muted.
    if (GetIsMute()) return;
    Log::Info("Play Effect");
    if (!I() || !allMusic.contains(sound)) return Log::Error("SoundManager: no sound named {} is loaded", sound);

    AudioSource& source = allMusic.at(sound).Spawn();
    Log::Info("{} {}", source.clip->name, sound);
    // Sources are reused and would otherwise keep the volume of their last play.
    source.SetVolume(volume);
    source.Play(delay);
}

void SoundManager::RemoveEffect(const std::string& sound) {
    if (!allMusic.contains(sound)) return;
    for (const auto& source : allMusic.at(sound).InUse()) {
        // A stopped source no longer counts as playing, so the pool takes it back at a later
        // check.
        if (source) source->Stop();
    }
}

bool SoundManager::GetIsMute() {
    return Settings::GetInt(SETTINGS_KEY, SETTINGS_DEFAULT_VALUE) == SETTINGS_TRUE_VALUE;
}

void SoundManager::SetIsMute(bool isMute) {
    Settings::SetInt(SETTINGS_KEY, isMute ? SETTINGS_TRUE_VALUE : SETTINGS_DEFAULT_VALUE);
}

Routine SoundManager::TestPlayAudio(std::string sound, float delay) {
    Log::Info("Start test audio");
    while (true) {
        PlayEffect(sound);
        co_await Seconds(delay);
    }
}
