/*
 * Plays effects and one looping music track as children of a single scene object, and keeps the
 * loaded clips by name. All bookkeeping sits in one file-wide state, whose parent object Init has
 * to create first. Music moves through three slots: the current track, the track that is fading
 * out, and one waiting request. A change of track moves the current one to the fading slot and
 * parks the new request; when the fade ends, that request goes through playMusic again.
 */
#include "screens/audio/AudioSystem.h"

#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "level/data/GameData.h"
#include "screens/audio/sfxCtrl.h"

using namespace Engine;

namespace {

constexpr float trackChangeFadeSeconds = 1;
/// How long a fade waits for music that was made in this very frame to start.
constexpr float startGraceSeconds = 0.2f;

struct MusicRequest {
    std::string name;
    float volume = 0;
};

struct State {
    std::map<std::string, const Audio::Clip*> allMusic;
    Handle<Object> sfxGo;
    std::vector<Handle<Object>> soundSFXs;
    Handle<sfxCtrl> musicSFX;
    /// The track that is on its way out. No other starts until it has gone.
    Handle<sfxCtrl> fadingMusic;
    // Holds one request at most; a newer one overwrites it.
    std::optional<MusicRequest> musicCatched;
} state;

const Audio::Clip* CachedClip(const std::string& name) {
    const auto found = state.allMusic.find(name);
    return found == state.allMusic.end() ? nullptr : found->second;
}

sfxCtrl& CreateSound(const Audio::Clip& clip, float volume, bool loop) {
    auto& sound = state.sfxGo->AddChild(clip.name).Add<sfxCtrl>();
    sound.sfx = &clip;
    sound.volume = volume;
    sound.loop = loop;
    return sound;
}

Handle<Object> StartEffect(const std::string& name, float volume, bool loop) {
    if (!GameData::GetIsSound() || !state.sfxGo) return {};
    AudioSystem::PreloadSound(name);
    const Audio::Clip* const clip = CachedClip(name);
    if (!clip) {
        Log::Warning("{} error: Sound not found (sound name: {})", loop ? "playEffectLoop" : "playEffect", name);
        return {};
    }
    return state.soundSFXs.emplace_back(CreateSound(*clip, volume, loop).Owner());
}

void ForEachEffect(void (sfxCtrl::*action)()) {
    if (!GameData::GetIsSound()) return;
    for (const auto& effect : state.soundSFXs) {
        if (effect) (effect->Require<sfxCtrl>().*action)();
    }
}

void KeepForLater(const std::string& music, float volume, std::string_view reason) {
    state.musicCatched = MusicRequest{music, volume};
    Log::Info("playMusic _musicCatched: ({}, {}) - {}", music, volume, reason);
}

void PlayWaitingMusic() {
    // A copy, because playMusic resets or overwrites musicCatched while it still reads its
    // arguments by reference.
    const MusicRequest request = *state.musicCatched;
    AudioSystem::playMusic(request.name, request.volume);
}

void EndFade(sfxCtrl& music) {
    music.Owner().Destroy();
    // The slot has to be empty before the waiting request is played, or playMusic would only park
    // it again.
    state.fadingMusic = nullptr;
    if (state.musicCatched && !state.musicSFX) PlayWaitingMusic();
}

void FadeOut(sfxCtrl& music, float seconds) {
    if (!music.AS) return EndFade(music);
    const auto setVolume = [source = music.AS](float volume) { source->SetVolume(volume); };
    // Starts from the volume the source has now, so the fade sets in without a jump.
    Tweens::Value(music, music.AS->Volume(), 0, seconds, setVolume).OnComplete([&music] { EndFade(music); });
}

}  // namespace

void AudioSystem::Init() {
    state.allMusic.clear();
    state.soundSFXs.clear();
    state.sfxGo = Scene::Create("sfx");
}

void AudioSystem::PreloadSound(const std::string& soundName) {
    if (CachedClip(soundName)) return;
    const Audio::Clip* const clip = Audio::LoadClip("Sounds/" + soundName);
    if (!clip) return Log::Error("AudioSystem sound not found: {}", soundName);
    Log::Info("AudioSystem sound loaded: {}", soundName);
    // A sound's name has to equal its clip's own name: the clip is filed under the latter and
    // looked up by the former.
    state.allMusic.emplace(clip->name, clip);
}

void AudioSystem::playEffect(const std::string& sound, float volume) {
    playEffectHasReturnObject(sound, volume);
}

void AudioSystem::PlayOneShotEffect(const std::string& sound) {
    playEffect(sound, 1);
}

Handle<Object> AudioSystem::playEffectHasReturnObject(const std::string& sound, float volume) {
    return StartEffect(sound, volume, /*loop=*/false);
}

Handle<Object> AudioSystem::playEffectLoop(const std::string& sound, float volume) {
    return StartEffect(sound, volume, /*loop=*/true);
}

void AudioSystem::PauseSound() {
    ForEachEffect(&sfxCtrl::PauseSfx);
}

void AudioSystem::ResumeSound() {
    ForEachEffect(&sfxCtrl::ResumeSfx);
}

// Music tracks come through here too when they are destroyed. They are not in the list, so nothing
// is erased for them.
void AudioSystem::RemoveEffect(Handle<Object> effect) {
    std::erase(state.soundSFXs, effect);
}

void AudioSystem::playMusic(const std::string& music, float volume) {
    if (!GameData::GetIsMusic()) return KeepForLater(music, volume, "Music is Muted");
    // Loaded even if the request then has to wait, so the clip is at hand when the fade ends.
    PreloadSound(music);
    if (state.fadingMusic) return KeepForLater(music, volume, "WaitingForCutOut Current Music");

    // From here on the request is being served. Left in place, it would make the next ResumeMusic
    // destroy the track and start it again.
    state.musicCatched.reset();
    const Audio::Clip* const clip = CachedClip(music);
    if (!state.musicSFX) {
        if (!clip) return Log::Warning("playMusic error: Music not found (Music name: {})", music);
        if (state.sfxGo) state.musicSFX = CreateSound(*clip, volume, /*loop=*/true);
    } else if (state.musicSFX->sfx == clip) {
        // The track is the current one already, so it is only resumed; the volume passed in is not
        // applied.
        state.musicSFX->ResumeSfx();
    } else {
        // StopMusic drops any waiting request, so the new one may be parked only after it.
        StopMusic(trackChangeFadeSeconds);
        KeepForLater(music, volume, " Stop Current Music");
    }
}

void AudioSystem::StopMusic(float fadecutoutDuration) {
    state.musicCatched.reset();
    if (!state.musicSFX) return;
    // With its slot emptied, the track counts as stopped at once, though it can be heard until the
    // fade ends.
    sfxCtrl& music = *std::exchange(state.musicSFX, nullptr);
    if (fadecutoutDuration <= 0) return music.Owner().Destroy();

    state.fadingMusic = music;
    if (music.AS) return FadeOut(music, fadecutoutDuration);
    Tweens::After(music, startGraceSeconds, [&music, fadecutoutDuration] { FadeOut(music, fadecutoutDuration); });
}

void AudioSystem::PauseMusic() {
    if (state.musicSFX) state.musicSFX->PauseSfx();
}

void AudioSystem::ResumeMusic() {
    if (!GameData::GetIsMusic()) return;
    if (state.musicCatched) {
        // The waiting request wins over the current track, which goes without a fade. If A plays,
        // music is switched off and B is requested, then switching it on and resuming destroys A
        // and starts B.
        if (const auto old = std::exchange(state.musicSFX, nullptr)) old->Owner().Destroy();
        PlayWaitingMusic();
    } else if (state.musicSFX) {
        state.musicSFX->ResumeSfx();
    }
}
