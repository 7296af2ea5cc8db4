#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>

#include "engine/audio/Audio.h"

namespace Engine::Audio {

/// The sound device, with the clips that it has been handed. Not for use outside this folder.
class Speaker {
public:
    /// Null when the machine has none.
    static std::shared_ptr<Speaker> Open();

    Speaker(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    ALuint BufferOf(const Clip& clip);

private:
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<const Clip*, ALuint> buffers;
};

/// One clip on its way out of the speaker. When the device has no channel left, it is finished from the start.
class Channel {
public:
    Channel(std::shared_ptr<Speaker> speaker, const Clip& clip);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void Adjust(float volume, float pitch, bool looping);
    /// A new channel is held until it is set running.
    void SetRunning(bool running);
    bool IsFinished() const { return State() == AL_STOPPED; }

private:
    ALint State() const;

    std::shared_ptr<Speaker> speaker;
    ALuint source = 0;
};

}  // namespace Engine::Audio
