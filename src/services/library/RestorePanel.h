#pragma once

#include "engine/core/RunStatics.h"
#include "screens/overlay/BusyOverlay.h"
#include "services/framework/SceneSingleton.h"

namespace PemaroLibs {

/// The library's busy overlay, on which every wait is timed. It lays itself out.
class RestorePanel final : public SceneSingleton<RestorePanel, BusyOverlay> {
public:
    /// With `callFromRestore`, only Hide or the time-out ends it.
    void Show(const std::string& msg, bool callFromRestore = false);
    void InstantHide();
    bool IsActive() const { return _overlayRoot->IsActiveInHierarchy(); }

    static inline bool didCallFromRestore = false;
    static inline const bool kept = Engine::RunStatics::Keep(didCallFromRestore);

private:
    void OnAttach() override;
    void Update() override { Advance("Time out"); }
    Engine::Routine C_Hide() override;
};

}  // namespace PemaroLibs
