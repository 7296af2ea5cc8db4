#include "matchpass/demo/DemoAudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"

namespace MetaLayer::MissionPass {

using namespace Engine;

void DemoAudioSystem::Init() {
    allMusic.clear();
    for (const Audio::Clip* clip : Audio::LoadClips("Sounds")) allMusic[clip->name] = clip;
    sfxGo = Scene::Create("sfx");
    soundSFXs.clear();
}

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
    std::erase(soundSFXs, Handle<Object>());
    return soundSFXs.emplace_back(MakeSound(sound, volume, false));
}

Handle<Object> DemoAudioSystem::playEffectLoop(const std::string& sound, float volume) {
    if (!IsSoundEnable) return nullptr;
    return soundSFXs.emplace_back(MakeSound(sound, volume, true));
}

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

bool DemoAudioSystem::RemoveEffect(Handle<Object> effect) {
    return std::erase(soundSFXs, effect) > 0;
}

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
        musicSFX = MakeSound(music, volume, true);
        musicName = music;
        return;
    }
    if (musicName == music) {
        if (auto* player = musicSFX->Get<DemoSfxCtrl>()) player->ResumeSfx();
        return;
    }
    StopMusic(1);
    _musicCatched = {music, volume};
}

void DemoAudioSystem::DestroyMusic() {
    if (musicSFX) musicSFX->Destroy();
    musicSFX = nullptr;
    musicName.clear();
    _isWaitingForCutOutMusic = false;
}

void DemoAudioSystem::StopMusic(float) {
    // This player has no fade: the track stops at once, whatever the duration.
    _musicCatched = {};
    if (!musicSFX) return Log::Info("StopMusic 13");
    DestroyMusic();
}

void DemoAudioSystem::PauseMusic() {
    if (!IsMusicEnable || !musicSFX) return;
    if (auto* player = musicSFX->Get<DemoSfxCtrl>()) player->PauseSfx();
}

void DemoAudioSystem::ResumeMusic() {
    if (!IsMusicEnable) return;
    if (!_musicCatched.first.empty()) {
        DestroyMusic();
        const auto [music, volume] = std::exchange(_musicCatched, {});
        return playMusic(music, volume);
    }
    if (!musicSFX) return;
    if (auto* player = musicSFX->Get<DemoSfxCtrl>()) player->ResumeSfx();
}

void DemoMusicManager::Init() {
    DemoAudioSystem::Init();
    _musics = {{"MusicBG1", 0.5f}, {"MusicBG2", 0.5f}};
    _defaultMusic = _musics;
}

void DemoMusicManager::playMusicAtHome() {
    _lastPlayedMusicIndex = 0;
    if (!_musics.empty()) PlayMusic(_musics[0].first, _musics[0].second);
}

void DemoMusicManager::playMusicAtGame() {
    _lastPlayedMusicIndex = 1;
    if (_musics.empty()) return;
    const Track& track = _musics[_musics.size() > 1 ? 1 : 0];
    PlayMusic(track.first, track.second);
}

void DemoMusicManager::RefreshCurrentMusic() {
    if (_lastPlayedMusicIndex == 1) playMusicAtGame();
    if (_lastPlayedMusicIndex == 0) playMusicAtHome();
}

void DemoVibrateManager::Haptic() {
    Device::PlayHaptic(Device::Haptic::MediumImpact);
}

}  // namespace MetaLayer::MissionPass
