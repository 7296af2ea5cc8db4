/*
 * Wraps OpenAL: a Speaker owns the device, the context and one buffer per clip, and a Channel owns
 * one source playing such a buffer. Each Channel shares ownership of its Speaker, so sources are
 * deleted before the buffers and the context.
 */
#include "engine/audio/Speaker.h"

namespace Engine::Audio {

std::shared_ptr<Speaker> Speaker::Open() {
    ALCdevice* const device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* const context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_shared<Speaker>(device, context);
}

Speaker::~Speaker() {
    // Needs the context to be current still, so it comes before the context is released.
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

ALuint Speaker::BufferOf(const Clip& clip) {
    ALuint& buffer = buffers[&clip];
    // The lookup above inserts 0 for a new clip, so samples are uploaded once, on first use. The
    // key is the clip's address, which must stay valid.
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                     ALsizei(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    }
    return buffer;
}

Channel::Channel(std::shared_ptr<Speaker> speaker, const Clip& clip) : speaker(std::move(speaker)) {
    alGenSources(1, &source);
    // `this->` is needed: the parameter of the same name has been moved from and is null.
    alSourcei(source, AL_BUFFER, ALint(this->speaker->BufferOf(clip)));
}

Channel::~Channel() {
    alDeleteSources(1, &source);
}

void Channel::Adjust(float volume, float pitch, bool looping) {
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, looping);
}

void Channel::SetRunning(bool running) {
    const ALint state = State();
    // A stopped source is left alone, since playing it would start the clip over.
    if (running && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
    if (!running && state == AL_PLAYING) alSourcePause(source);
}

ALint Channel::State() const {
    // Stays as it is when the query fails, so a channel that got no source counts as finished.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace Engine::Audio
