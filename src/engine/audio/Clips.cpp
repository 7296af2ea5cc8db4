/*
 * Loads WAV files into clips and keeps them for the life of the program. LoadClip reads a file on
 * first request and afterwards returns the stored clip; LoadClips lists a folder and passes each
 * WAV file through LoadClip.
 */
#include <SDL_audio.h>

#include <cstring>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/resources/Assets.h"

namespace Engine::Audio {
namespace {

constexpr std::string_view extension = ".wav";

Clip ReadWav(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    const bool isRead = SDL_LoadWAV(file.c_str(), &format, &bytes, &size) != nullptr;
    // Takes ownership before the checks, so that the throw below frees the bytes too.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (!isRead || size == 0 || format.format != AUDIO_S16SYS || format.channels > 2) {
        throw std::runtime_error(fmt::format("The sound {} is not a 16-bit mono or stereo WAV file", file.string()));
    }

    Clip clip{.name = file.stem(), .sampleRate = format.freq, .channels = format.channels};
    clip.samples.resize(size / sizeof(std::int16_t));
    std::memcpy(clip.samples.data(), bytes, clip.samples.size() * sizeof(std::int16_t));
    // `samples` counts every channel: 88200 stereo samples at 44100 Hz last 1 second.
    clip.length = float(clip.samples.size()) / float(clip.channels * clip.sampleRate);
    return clip;
}

}  // namespace

const Clip* LoadClip(std::string_view path) {
    // A std::map never moves its elements, so pointers handed out stay valid as more clips are
    // added.
    static std::map<std::string, Clip> clips;
    const std::string file = fmt::format("{}{}", path, extension);
    if (!clips.contains(file)) {
        // A failure is not stored, so the next request tries the file again.
        if (!Assets::Exists(file) || !Guarded([&] { clips.emplace(file, ReadWav(Assets::Path(file))); }))
            return nullptr;
    }
    return &clips.at(file);
}

std::vector<const Clip*> LoadClips(std::string_view folder) {
    std::vector<const Clip*> clips;
    for (const std::filesystem::path file : Assets::List(folder)) {
        if (file.extension() != extension) continue;
        // The stem goes in because LoadClip appends the extension itself; clips that fail to load
        // are left out.
        if (const Clip* const clip = LoadClip((folder / file.stem()).string())) clips.push_back(clip);
    }
    return clips;
}

}  // namespace Engine::Audio
