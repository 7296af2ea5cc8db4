/*
 * Keeps a game clock, a real clock and a frame count in one shared state. Advance moves all three
 * together, so that readers see the same values until its next call.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

constexpr int maxFrameRate = 60;

struct Reading {
    double delta = 0;
    double elapsed = 0;

    void Advance(double seconds) { elapsed += delta = seconds; }
};

struct State {
    Reading game;
    Reading real;
    std::int64_t frame = 0;
    float scale = 1;
    int frameRate = maxFrameRate;
} state;

const Reading& Read(Clock clock) {
    return clock == Clock::Game ? state.game : state.real;
}

}  // namespace

float Delta(Clock clock) {
    return float(Read(clock).delta);
}

double Elapsed(Clock clock) {
    return Read(clock).elapsed;
}

std::int64_t Frame() {
    return state.frame;
}

void SetScale(float scale) {
    state.scale = std::max(scale, 0.0f);
}

float Scale() {
    return state.scale;
}

void SetTargetFrameRate(int framesPerSecond) {
    state.frameRate = std::clamp(framesPerSecond, 1, maxFrameRate);
}

int TargetFrameRate() {
    return state.frameRate;
}

void Advance(double realSeconds) {
    state.real.Advance(realSeconds);
    // A frame of 0.02 real seconds at scale 0.5 adds 0.01 of game time; at scale 0 the game clock
    // stands still while frames go on counting.
    state.game.Advance(realSeconds * state.scale);
    ++state.frame;
}

void Reset() {
    state = {};
}

}  // namespace Engine::Time
