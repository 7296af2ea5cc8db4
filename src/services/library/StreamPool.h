#pragma once

#include <list>

#include "engine/audio/Audio.h"

namespace PemaroLibs {

/// Plays loaded files on a limited number of streams; when all are busy, the oldest gives way.
/// Ids count from 1, and 0 is failure.
class StreamPool {
public:
    explicit StreamPool(std::size_t maxStreams) : maxStreams(maxStreams) {}

    /// By resource path; whatever its extension, the clip of that name is meant.
    int Load(const std::string& path);
    int Play(int fileId, float volume, float rate);
    /// Nothing for a stream that has ended.
    void Stop(int streamId);
    /// The voices that are sounding, oldest first.
    std::vector<const Engine::Audio::Voice*> Playing() const;

private:
    struct Stream {
        int id = 0;
        Engine::Audio::Voice voice;
    };

    std::size_t maxStreams;
    std::vector<const Engine::Audio::Clip*> files;
    std::list<Stream> streams;
    int lastStreamId = 0;
};

}  // namespace PemaroLibs
