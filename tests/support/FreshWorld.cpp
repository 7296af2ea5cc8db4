/*
 * Clears the engine's process-wide state as a test begins rather than as it ends, so one that
 * throws midway passes nothing on; seeding with 1 gives the next test the same random sequence in
 * whatever order they run.
 */
#include "support/FreshWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Storage.h"
#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"

using namespace Engine;

void FreshWorld::OnTestStart(const testing::TestInfo&) {
    Storage::Close();
    Device::Reset();
    Device::SetHost(nullptr);
    Screen::Set({});
    WallClock::Reset();
    Time::Reset();
    Random::Seed(1);
    Input::Reset();
    Log::SetListener({});
    Log::SetEnabled(true);
    RunStatics::PutBack();
}
