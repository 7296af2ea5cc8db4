#include <benchmark/benchmark.h>

#include <chrono>

#include "app/Game.h"
#include "level/board/GameManager.h"
#include "level/packs/ObjectLoader.h"
#include "level/states/StateManager.h"
#include "support/TempFolder.h"

namespace {

using namespace Engine;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The game on a new data folder, from its launch to the first frame of the main scene.
struct Launched {
    explicit Launched(int packs) {
        Settings::SetInt("level", 20);
        Settings::SetInt("totalPack", packs);
        game.Launch();
        App::Current().Step();
    }

    TempFolder folder;
    Game game{{.dataFolder = folder.Path(), .firstScene = "Main"}};
};

/// A frame of an 84-toy level, undrawn, may cost 1.5 times its physics step and 0.2 ms: share_of_budget stays below 1.
/// Whole frames and bare steps take turns, so that both meet the same pile. Argument: seconds since the level began.
void LevelFrame(benchmark::State& state) {
    const Launched launched(0);
    StateManager::I().LoadState("Game");
    GameManager::I().StartNewLevel();
    App::Current().Run(double(state.range(0)));

    std::vector<double> frames;
    std::vector<double> steps;
    for (auto _ : state) {
        frames.push_back(Milliseconds([] { App::Current().Step(); }));
        steps.push_back(Milliseconds(Physics::Step));
    }
    state.counters["toys"] = double(GameManager::I().DragableObjects().size());
    state.counters["frame_ms"] = Median(frames);
    state.counters["physics_ms"] = Median(steps);
    state.counters["share_of_budget"] = Median(frames) / (1.5 * Median(steps) + 0.2);
}

/// Launching with every pack unlocked may take 1.2 times as long as with none.
void LaunchWithAllPacks(benchmark::State& state) {
    const auto launch = [](int packs) {
        std::optional<Launched> launched;
        return Milliseconds([&] { launched.emplace(packs); });
    };
    std::vector<double> none;
    std::vector<double> all;
    for (auto _ : state) {
        none.push_back(launch(0));
        all.push_back(launch(105));
    }
    // Shows that the launch went as far as loading the packs.
    const Launched last(105);
    state.counters["toys_loaded"] = double(ObjectLoader::I().GetTemplates().size());
    state.counters["none_ms"] = Median(none);
    state.counters["all_ms"] = Median(all);
    state.counters["ratio"] = Median(all) / Median(none);
}

BENCHMARK(LevelFrame)->Arg(2)->Arg(15)->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(LaunchWithAllPacks)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
