/*
 * Defines the counters of four boosters and the step that raises a stored count and reports it.
 */
#include "level/board/BoosterUsage.h"

#include "engine/storage/Settings.h"
#include "services/analytics/TrackingManager.h"

const BoosterUsage BoosterUsage::Hint{"UseHintCount", "UseHint", "use_hint_", {3, 5, 10}};
const BoosterUsage BoosterUsage::Freeze{"UseFreezeCount", "UseFreeze", "use_freeze_", {3, 5, 10}};
const BoosterUsage BoosterUsage::Magnet{"UseMagnetTimes", "Use_Magnet", "Use_Magnet_", {3, 6, 9}};
const BoosterUsage BoosterUsage::ExtraTime{"UseExtraTimeTimes", "Use_ExtraTime", "Use_ExtraTime_", {3, 6, 9}};

void BoosterUsage::Record() const {
    auto& tracking = AFramework::Analytics::TrackingManager::I();
    const int count = Engine::Settings::AddInt(key, 1);
    // Only an exact count matches: for Hint, 3 sends "use_hint_3" and then "UseHint", while 4
    // sends just "UseHint".
    if (std::ranges::count(milestones, count) > 0) tracking.TrackEvent(milestoneEvent + std::to_string(count));
    tracking.TrackEvent(event);
}
