#pragma once

#include <memory>

#include "engine/core/RunStatics.h"

namespace MetaLayer::MissionPass {

struct MissionPassEventConfig;
class MissionPassCheckPointManager;
namespace Data {
struct MissionPassUserProgress;
}

/// What the pass is working on, for the whole run; each is null until there is one. A refresh replaces them, also from
/// inside their own calls, so take a copy of the pointer before calling anything that may refresh.
struct MissionPassGameEventDataManager {
    static inline std::shared_ptr<const MissionPassEventConfig> EventConfig;
    static inline std::shared_ptr<Data::MissionPassUserProgress> UserProgress;
    static inline std::shared_ptr<MissionPassCheckPointManager> CheckPointManager;
    static inline const bool kept = Engine::RunStatics::Keep(EventConfig, UserProgress, CheckPointManager);
};

}  // namespace MetaLayer::MissionPass
