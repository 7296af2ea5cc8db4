/*
 * Keeps loaded clips for good and plays them on a list of streams ordered by age. A file's id is
 * its position plus one, while stream ids come from a running counter.
 */
#include "services/library/StreamPool.h"

#include <filesystem>

namespace PemaroLibs {

using namespace Engine;

int StreamPool::Load(const std::string& path) {
    const Audio::Clip* clip = Audio::LoadClip(std::filesystem::path(path).replace_extension().string());
    if (!clip) return 0;
    files.push_back(clip);
    return int(files.size());
}

int StreamPool::Play(int fileId, float volume, float rate) {
    if (fileId < 1 || fileId > int(files.size())) return 0;
    // Ended streams go first, so that a sounding one is cut off only when the limit is really
    // reached.
    streams.remove_if([](const Stream& stream) { return !stream.voice.IsPlaying(); });
    if (streams.size() >= maxStreams) streams.pop_front();

    Stream& stream = streams.emplace_back();
    stream.id = ++lastStreamId;
    stream.voice.SetVolume(volume);
    stream.voice.SetPitch(rate);
    stream.voice.Play(*files[std::size_t(fileId - 1)]);
    return stream.id;
}

void StreamPool::Stop(int streamId) {
    streams.remove_if([&](const Stream& stream) { return stream.id == streamId; });
}

std::vector<const Audio::Voice*> StreamPool::Playing() const {
    std::vector<const Audio::Voice*> voices;
    for (const Stream& stream : streams) {
        // The pointers lead into list entries and hold only until Play or Stop removes that entry.
        if (stream.voice.IsPlaying()) voices.push_back(&stream.voice);
    }
    return voices;
}

}  // namespace PemaroLibs
