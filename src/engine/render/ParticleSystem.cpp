/*
 * Emits flat particles and moves, resizes and fades them until their lifetime ends. OnEnable only
 * marks the system as fresh; the next Update may then call Play, which fires the bursts and opens
 * the streams. Each Update ages the living particles, removes the expired ones and then adds those
 * that the streams owe.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"

namespace Engine {
namespace {

float Draw(Emitter::Range range) {
    return Random::Range(range.min, range.max);
}

/// From 0 up to 1 over `length`.
float Ramp(float progress, float length) {
    // A length of zero means no ramp at all, and avoids a division by zero.
    return length > 0 ? Clamp01(progress / length) : 1;
}

}  // namespace

void ParticleSystem::Play() {
    // Keeps the next Update from playing again when Play is called right after activation.
    isFresh = false;
    isStreaming = std::ranges::any_of(emitters, [](const Emitter& emitter) { return emitter.rate > 0; });
    for (std::size_t i = 0; i < emitters.size(); ++i) Emit(i, emitters[i].burst);
}

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    // Playing waits for the update, because an object is usually placed just after it is shown.
    isFresh = true;
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    // The exchange stands first so that the flag is cleared even if playsOnEnable is off; setting
    // that later then starts nothing until the next activation.
    if (std::exchange(isFresh, false) && playsOnEnable) Play();
    const float seconds = Time::Delta(clock);
    for (Particle& particle : particles) Advance(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!isStreaming) return;
    const double before = std::exchange(streamSeconds, streamSeconds + seconds);
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        // The difference of the rounded totals carries fractions over between frames. At a rate of
        // 10, going from 0.25 to 0.31 seconds gives 3 - 2 = 1 particle.
        Emit(i, int(std::floor(streamSeconds * emitters[i].rate) - std::floor(before * emitters[i].rate)));
    }
}

void ParticleSystem::Emit(std::size_t emitter, int count) {
    const Emitter& kind = emitters[emitter];
    for (int i = 0; i < count; ++i) {
        const float heading = glm::radians(Draw(kind.heading));
        Particle particle{.emitter = emitter,
                          .origin = Owner().Position(),
                          .offset = Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})} * kind.area,
                          .square = {.angle = kind.spin.min == kind.spin.max ? 0 : Draw({0, 360})},
                          .color = kind.colors.at(Random::Range(0, int(kind.colors.size()))),
                          .velocity = Vec2(std::cos(heading), std::sin(heading)) * Draw(kind.speed),
                          .spin = Draw(kind.spin),
                          .startSize = Draw(kind.size),
                          .lifetime = Draw(kind.lifetime)};
        particle.opacity = particle.color.a;
        // Sets the first size and alpha without moving the particle, so it is right even before
        // its first update.
        Advance(particle, 0);
        particles.push_back(particle);
    }
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
    const Emitter& kind = emitters[particle.emitter];
    // Dividing by the drag slows a particle without ever reversing it, however long the frame: a
    // drag of 2 over one second leaves a third.
    particle.velocity = (particle.velocity - Vec2(0, kind.gravity * seconds)) / (1 + kind.drag * seconds);
    particle.offset += particle.velocity * seconds;
    particle.square.angle += particle.spin * seconds;
    particle.age += seconds;

    const float life = Ramp(particle.age, particle.lifetime);
    // Growth is quick at first and then eases out: halfway through life, 0.5 * 1.5 = 0.75 of the
    // change is done.
    particle.square.size = particle.startSize * Lerp(1.0f, kind.growth, life * (2 - life));
    // Starts from the stored opacity, because the alpha is overwritten each time and fades would
    // otherwise multiply up. With a fadeOut of 0.4, a life of 0.8 gives 0.2 / 0.4 = half.
    particle.color.a = particle.opacity * Ramp(life, kind.fadeIn) * Ramp(1 - life, kind.fadeOut);
}

}  // namespace Engine
