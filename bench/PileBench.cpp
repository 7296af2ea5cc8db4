#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/system/Surface.h"
#include "support/PileScene.h"

namespace {

using namespace Engine;

/// From the first toy until the pile has all but settled.
constexpr int fallingFrames = 150;
constexpr float longestSettling = 20;

/// Times every frame, and reports the median and the slowest next to the mean.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["slowest_ms"] = milliseconds.back();
}

/// A level's pile on a 540 x 960 screen, under the level's interface, from the moment that the first toy falls.
struct DrawnPile {
    DrawnPile() {
        scene.AwaitTheFirstToy();
        renderer.DrawFrame();
    }

    void Frame() {
        scene.PourFrame();
        if (renderer.DrawFrame()) glFinish();
    }

    Surface surface;
    PileScene scene;
    Renderer renderer;
};

void PileFalling(benchmark::State& state) {
    DrawnPile pile;
    // The figures mean little without knowing whether a GPU or software GL drew them.
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    MeasureFrames(state, [&] { pile.Frame(); });
}

void PileAtRest(benchmark::State& state) {
    DrawnPile pile;
    if (!pile.scene.PourUntilAtRest(longestSettling)) return state.SkipWithError("The pile does not come to rest");
    MeasureFrames(state, [&] { pile.Frame(); });
}

/// The smooth picture that a resting pile gets once it settles, drawn again for a camera that keeps moving a hair.
void PileSettledPicture(benchmark::State& state) {
    const Surface surface;
    PileScene scene;
    Renderer renderer(Renderer::Purpose::Stills);
    if (!scene.PourUntilAtRest(longestSettling)) return state.SkipWithError("The pile does not come to rest");
    float nudge = 0.001f;
    MeasureFrames(state, [&] {
        PileScene::Camera().Owner().localPosition.y += nudge = -nudge;
        if (renderer.DrawFrame()) glFinish();
    });
}

void PileFallingUndrawn(benchmark::State& state) {
    PileScene scene;
    scene.AwaitTheFirstToy();
    MeasureFrames(state, [&] { scene.PourFrame(); });
}

BENCHMARK(PileFalling)->Iterations(fallingFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PileAtRest)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PileSettledPicture)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PileFallingUndrawn)->Iterations(fallingFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
