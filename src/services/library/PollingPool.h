#pragma once

#include <list>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

/// Hands out components of a template and takes them back by itself, once they have nothing left to do.
template <class T>
class PollingPool {
public:
    /// The template's root must carry a T.
    explicit PollingPool(Engine::Template templateItem) : templateItem(std::move(templateItem)) {}
    virtual ~PollingPool() = default;

    /// The first call of a frame takes back what has finished.
    T& Get() {
        const std::int64_t frame = Engine::Time::Frame();
        if (std::exchange(lastCheckFrame, frame) != frame) CheckInUse();
        while (!pool.empty() && !pool.front()) pool.pop_front();
        if (pool.empty()) pool.emplace_back(templateItem.Instantiate().template Require<T>());

        // Items move between the lists with their nodes, so a warm pool allocates nothing.
        inuse.splice(inuse.end(), pool, pool.begin());
        T& item = inuse.back();
        item.Owner().SetActive(true);
        return item;
    }
    T& Spawn() { return Get(); }

    void CheckInUse() {
        for (auto next = inuse.begin(); next != inuse.end();) {
            const auto item = next++;
            if (*item && IsActive(*item)) continue;
            if (*item) (*item)->Owner().SetActive(false);
            pool.splice(pool.end(), inuse, item);
        }
    }

    /// In the order of their handing out. Those that were destroyed meanwhile read as empty.
    const std::list<Engine::Handle<T>>& InUse() const { return inuse; }

protected:
    virtual bool IsActive(const T& component) const = 0;

private:
    Engine::Template templateItem;
    std::list<Engine::Handle<T>> pool;
    std::list<Engine::Handle<T>> inuse;
    std::int64_t lastCheckFrame = -1;
};

class AudioPooling final : public PollingPool<Engine::AudioSource> {
public:
    using PollingPool::PollingPool;

private:
    bool IsActive(const Engine::AudioSource& source) const override { return source.IsPlaying(); }
};

using SoundPool = AudioPooling;

class ParticlePooling final : public PollingPool<Engine::ParticleSystem> {
public:
    using PollingPool::PollingPool;

private:
    bool IsActive(const Engine::ParticleSystem& system) const override {
        Engine::Log::Info("ParticlePooling - IsActive: {}", system.Particles().size());
        return !system.Particles().empty();
    }
};
