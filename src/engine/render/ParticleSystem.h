#pragma once

#include "engine/core/Bitmap.h"
#include "engine/core/Lazy.h"
#include "engine/core/Time.h"
#include "engine/render/TurnedSquare.h"
#include "engine/scene/Listed.h"

namespace Engine {

/// One kind of particle of an effect. Lengths are world units, or canvas units in the interface.
struct Emitter {
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    Lazy<Bitmap> picture;
    /// Each particle takes one of these.
    std::vector<Color> colors{White};
    /// How many appear at Play.
    int burst = 0;
    /// How many appear each second from Play to Stop.
    float rate = 0;
    /// The rectangle around the object in which they appear.
    Vec2 area{0};
    Range lifetime{1, 1};
    Range size{1, 1};
    /// The size at the end of its life, as a multiple of that at the start.
    float growth = 1;
    Range speed;
    /// Anticlockwise from the screen's right.
    Range heading{0, 360};
    Range spin;
    /// Towards the bottom of the screen.
    float gravity = 0;
    float drag = 0;
    // The fractions of its life over which it appears and disappears.
    float fadeIn = 0;
    float fadeOut = 0.4f;
};

/// Flat particles that spread across the screen from where the object was when each appeared. Cameras draw them
/// over the meshes; for the interface, add a ParticleImage to the same object. Deactivation clears them.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    struct Particle {
        std::size_t emitter = 0;
        Vec3 origin{0};
        /// From the origin, along the screen's axes.
        Vec2 offset{0};
        TurnedSquare square;
        Color color;

        Vec2 velocity{0};
        float spin = 0;
        float startSize = 0;
        float opacity = 1;
        float age = 0;
        float lifetime = 0;
    };

    explicit ParticleSystem(std::vector<Emitter> emitters) : emitters(std::move(emitters)) {}

    /// Fires the bursts and starts the streams. Particles of an earlier Play live on.
    void Play();
    /// Ends the streams and lets their particles die out.
    void Stop() { isStreaming = false; }
    void Clear() { particles.clear(); }
    bool IsAlive() const { return isStreaming || !particles.empty(); }

    const std::vector<Particle>& Particles() const { return particles; }
    const Lazy<Bitmap>& PictureOf(const Particle& particle) const { return emitters[particle.emitter].picture; }

    /// Plays, within a frame, whenever its object becomes active.
    bool playsOnEnable = false;
    Clock clock = Clock::Game;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Emit(std::size_t emitter, int count);
    void Advance(Particle& particle, float seconds) const;

    std::vector<Emitter> emitters;
    std::vector<Particle> particles;
    bool isFresh = false;
    bool isStreaming = false;
    double streamSeconds = 0;
};

}  // namespace Engine
