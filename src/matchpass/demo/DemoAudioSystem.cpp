/*
 * Plays effects and one music track through scene objects that carry a DemoSfxCtrl. Init must come
 * first, since it loads the clips and makes the parent object for sounds. Effects are tracked in a
 * list for pausing, while music has a single slot plus one remembered request. That request holds
 * a track that could not start yet, and ResumeMusic later takes it up. DemoMusicManager chooses
 * between the home and game tracks on top of this.
 */
#include "matchpass/demo/DemoAudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"

namespace MetaLayer::MissionPass {

using namespace Engine;

void DemoSfxCtrl::MuteSfx() {
    // A missing AS is logged here, while UnMuteSfx passes over it silently.
    if (!AS) return Log::Error("sfxCtrl {} has no AS", Owner().name);
    AS->SetMuted(true);
}

void DemoSfxCtrl::UnMuteSfx() {
    if (AS) AS->SetMuted(false);
}

void DemoAudioSystem::Init() {
    allMusic.clear();
    for (const Audio::Clip* clip : Audio::LoadClips("Sounds")) allMusic[clip->name] = clip;
    sfxGo = Scene::Create("sfx");
    soundSFXs.clear();
}

// An unknown name still yields an object, with no clip set. Without the parent from Init the
// object stands on its own in the scene.
Handle<Object> DemoAudioSystem::MakeSound(const std::string& sound, float volume, bool loop) {
    Object& object = sfxGo ? sfxGo->AddChild("") : Scene::Create("");
    auto& player = object.Add<DemoSfxCtrl>();
    const auto clip = allMusic.find(sound);
    player.sfx = clip == allMusic.end() ? nullptr : clip->second;
    player.volume = volume;
    player.loop = loop;
    return object;
}

Handle<Object> DemoAudioSystem::playEffectHasReturnObject(const std::string& sound, float volume) {
    if (!IsSoundEnable || !sfxGo) return nullptr;
    // Drops the empty handles first, so that they do not pile up in the list as effects come and
    // go.
    std::erase(soundSFXs, Handle<Object>());
    return soundSFXs.emplace_back(MakeSound(sound, volume, false));
}

// Unlike the one-shot variant, this works without the parent object and leaves empty handles in
// the list.
Handle<Object> DemoAudioSystem::playEffectLoop(const std::string& sound, float volume) {
    if (!IsSoundEnable) return nullptr;
    return soundSFXs.emplace_back(MakeSound(sound, volume, true));
}

// Does nothing while sound is disabled. Empty handles and objects without a player are passed
// over.
void DemoAudioSystem::PauseSound() {
    if (!IsSoundEnable) return;
    for (const auto& effect : soundSFXs)
        if (auto* player = effect ? effect->Get<DemoSfxCtrl>() : nullptr) player->PauseSfx();
}

void DemoAudioSystem::ResumeSound() {
    if (!IsSoundEnable) return;
    for (const auto& effect : soundSFXs)
        if (auto* player = effect ? effect->Get<DemoSfxCtrl>() : nullptr) player->ResumeSfx();
}

// Takes the effect off the list, so PauseSound and ResumeSound no longer reach it, but does not
// destroy the object. False when it was not listed.
bool DemoAudioSystem::RemoveEffect(Handle<Object> effect) {
    return std::erase(soundSFXs, effect) > 0;
}

// Has four outcomes: remember the request while music is off or a cut-out is pending, start the
// track when none exists, resume it when it is the same one, or stop a different one and remember
// the new.
void DemoAudioSystem::playMusic(const std::string& music, float volume) {
    if (!IsMusicEnable || _isWaitingForCutOutMusic) {
        _musicCatched = {music, volume};
        Log::Info("playMusic _musicCatched: ({}, {}) - {}", music, volume,
                  IsMusicEnable ? "WaitingForCutOut Current Music" : "Music is Muted");
        return;
    }
    _musicCatched = {};
    Log::Info("playMusic: {}", music);
    if (!musicSFX) {
        Log::Info("playMusic: {} 5", music);
        musicSFX = MakeSound(music, volume, true);
        musicName = music;
        return;
    }
    Log::Info("playMusic: {} 1", music);
    // The same track goes on where it was, and the volume passed in is not applied.
    if (musicName == music) {
        Log::Info("playMusic: {} 2", music);
        if (auto* player = musicSFX->Get<DemoSfxCtrl>()) player->ResumeSfx();
        return;
    }
    StopMusic(1);
    // Must follow StopMusic, which clears the remembered request. After MusicBG1, a call for
    // MusicBG2 destroys the first and leaves the second here until ResumeMusic starts it.
    _musicCatched = {music, volume};
    Log::Info("playMusic _musicCatched: ({}, {}) -  Stop Current Music", music, volume);
}

// Leaves the remembered request alone, because ResumeMusic calls this just before it reads that
// request.
void DemoAudioSystem::DestroyMusic() {
    if (musicSFX) musicSFX->Destroy();
    musicSFX = nullptr;
    musicName.clear();
    _isWaitingForCutOutMusic = false;
}

// Also forgets a remembered request, even when nothing is playing, so a later ResumeMusic does not
// bring a track back.
void DemoAudioSystem::StopMusic(float fadecutoutDuration) {
    // This player has no fade: the track stops at once, and the duration only chooses which lines are logged.
    _musicCatched = {};
    if (!musicSFX) return Log::Info("StopMusic 13");
    Log::Info("StopMusic 1");
    if (fadecutoutDuration > 0) {
        Log::Info("StopMusic 2");
        const auto* player = musicSFX->Get<DemoSfxCtrl>();
        if (player && player->AS) {
            Log::Info("StopMusic 7");
            Log::Info("StopMusic 6");
        } else {
            // Its sound has not started yet.
            Log::Info("StopMusic 8");
            Log::Info("StopMusic 9");
            Log::Info("StopMusic 11");
        }
        Log::Info("StopMusic 3");
    } else {
        Log::Info("StopMusic 12");
    }
    DestroyMusic();
    Log::Info("StopMusic musicSFX = null ");
}

// The object and its name are kept, so ResumeMusic or a playMusic call for the same track can
// continue it.
void DemoAudioSystem::PauseMusic() {
    Log::Info("PauseMusic 0");
    if (!IsMusicEnable || !musicSFX) return;
    Log::Info("PauseMusic 1");
    auto* player = musicSFX->Get<DemoSfxCtrl>();
    Log::Info("PauseMusic 2 {}", musicSFX->name);
    if (player) player->PauseSfx();
}

void DemoAudioSystem::ResumeMusic() {
    Log::Info("ResumeMusic 0");
    if (!IsMusicEnable) return;
    Log::Info("ResumeMusic 1");
    // A remembered request wins over the track that is there.
    if (!_musicCatched.first.empty()) {
        Log::Info("ResumeMusic 2");
        if (musicSFX) Log::Info("ResumeMusic 3");
        // Empties the slot and clears the waiting flag; otherwise playMusic would store the
        // request again or stop the old track instead of starting the new one.
        DestroyMusic();
        Log::Info("ResumeMusic 4");
        // Empties the request while copying it out, so the values passed on do not refer to the
        // member that playMusic resets.
        const auto [music, volume] = std::exchange(_musicCatched, {});
        return playMusic(music, volume);
    }
    if (!musicSFX) return;
    Log::Info("ResumeMusic 5");
    if (auto* player = musicSFX->Get<DemoSfxCtrl>()) player->ResumeSfx();
}

void DemoMusicManager::Init() {
    DemoAudioSystem::Init();
    _musics = {{"MusicBG1", 0.5f}, {"MusicBG2", 0.5f}};
    _defaultMusic = _musics;
}

void DemoMusicManager::playMusicAtHome() {
    // Set even when there are no tracks, so RefreshCurrentMusic still knows which place was asked
    // for last.
    _lastPlayedMusicIndex = 0;
    if (!_musics.empty()) PlayMusic(_musics[0].first, _musics[0].second);
}

void DemoMusicManager::playMusicAtGame() {
    _lastPlayedMusicIndex = 1;
    if (_musics.empty()) return;
    // With a single track in the list, the game shares the one played at home.
    const Track& track = _musics[_musics.size() > 1 ? 1 : 0];
    PlayMusic(track.first, track.second);
}

// playMusicAtGame leaves the index at 1, so at most one of the two branches runs. With another
// index nothing is played.
void DemoMusicManager::RefreshCurrentMusic() {
    if (_lastPlayedMusicIndex == 1) playMusicAtGame();
    if (_lastPlayedMusicIndex == 0) playMusicAtHome();
}

void DemoVibrateManager::Haptic() {
    Device::PlayHaptic(Device::Haptic::MediumImpact);
}

}  // namespace MetaLayer::MissionPass
