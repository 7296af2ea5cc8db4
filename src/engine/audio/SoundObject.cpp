/*
 * Plays a clip through an AudioSource added on start, while Update counts unpaused game time
 * towards destroying the object.
 */
#include "engine/audio/SoundObject.h"

#include "engine/scene/Object.h"

namespace Engine {

void SoundObject::PauseSfx() {
    isPause = true;
    if (AS) AS->Pause();
}

void SoundObject::ResumeSfx() {
    isPause = false;
    if (AS) AS->Resume();
}

void SoundObject::Start() {
    if (!sfx) return Owner().Destroy();
    totalTime = 2 * sfx->length;
    AS = Owner().Add<AudioSource>();
    AS->clip = sfx;
    AS->SetVolume(volume);
    AS->SetLooping(loop);
    AS->Play();
    // Playing clears the voice's own pause, so an earlier PauseSfx has to be applied after it.
    if (isPause) AS->Pause();
}

void SoundObject::Update() {
    if (isPause || loop) return;
    curTime += Time::Delta();
    if (curTime >= totalTime) Owner().Destroy();
}

}  // namespace Engine
