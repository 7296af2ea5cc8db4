#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "app/Game.h"
#include "common/JsonRead.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Png.h"
#include "engine/scene/Scene.h"
#include "engine/system/Surface.h"
#include "events/GameEventConfig.h"
#include "events/GameEventManager.h"
#include "matchpass/definition/MissionPassConfig.h"
#include "matchpass/event/MissionPassGameEvent.h"
#include "matchpass/panels/MissionPassPopup.h"
#include "matchpass/views/MissionPassScrollView.h"
#include "support/TempFolder.h"

namespace {

using namespace Engine;
using namespace MetaLayer::MissionPass;

/// The pass's main panel open on the demonstration scene, with the shipped season of 31 stages, at 540 x 960.
struct OpenPass {
    OpenPass() {
        // The demonstration's first pass becomes the shipped season.
        const Json shipped = Assets::ReadJson("remote-config.json");
        game.Launch(Json{{"matchpass1", shipped["matchpass_monthly"]}});
        // The backend answers from its own thread, on real time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (PMQGameEvent::RemoteText("matchpass1") != JsonRead::Dump(shipped["matchpass_monthly"]) &&
               std::chrono::steady_clock::now() < giveUp) {
            App::Current().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        App::Current().Run(1);
        // A second visit home, now that the fetched values hold.
        PMQGameEvent::GameEventManager::I()->OnEnterHome(1);
        Scene::Find<MissionPassGameEvent>()->OnButtonMissionPassClicked();
        App::Current().Run(4);
        scroll = Scene::Find<MissionPassScrollView>()->scrollView;
        rows = Scene::Find<MissionPassPopup>()->GetCheckPointCount();
        renderer.DrawFrame();
    }

    TempFolder folder;
    Surface surface;
    Game game{{.dataFolder = folder.Path(), .firstScene = "pass-demo"}};
    Renderer renderer;
    Handle<ScrollView> scroll;
    int rows = 0;
};

/// A finger that sweeps the list from end to end and back every two seconds: each frame moves the rows, so each
/// frame is drawn. frame_ms must stay below 16.7 for 60 frames a second.
void PassListScroll(benchmark::State& state) {
    OpenPass pass;
    if (pass.rows != 31) return state.SkipWithError("The shipped season does not have 31 stages");
    std::vector<double> milliseconds;
    int frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pass.scroll->SetVerticalPosition(0.5f + 0.5f * std::cos(float(frame++) * 3.14159f / 60));
        App::Current().Step();
        if (pass.renderer.DrawFrame()) glFinish();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    const Bitmap last = pass.renderer.Read();
    if (const char* file = std::getenv("PASS_BENCH_SHOT")) SavePng(last, file);
    state.counters["pixels"] = double(last.width) * last.height;
    state.counters["rows"] = pass.rows;
    state.counters["software_gl"] = Gl::IsSoftware();
    state.counters["frame_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["slowest_ms"] = milliseconds.back();
}

BENCHMARK(PassListScroll)->Iterations(240)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The whole check of the shipped season's record, which the choice of event makes for each listed event, up to three
/// times on each refresh of the home screen.
void PassEventCheck(benchmark::State& state) {
    MissionPassConfig::RewardListType = MissionPassEnums::RewardListType::Both;
    const Json shipped = Assets::ReadJson("remote-config.json");
    const std::string text = JsonRead::Dump(shipped["matchpass_monthly"]);
    MissionPassEventConfig record;
    record.Read(JsonRead::Parse(text).value_or(nullptr));
    record.configData = text;
    if (!record.IsValid()) return state.SkipWithError("The shipped season does not pass its check");
    for (auto _ : state) benchmark::DoNotOptimize(record.IsValid());
}

BENCHMARK(PassEventCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
