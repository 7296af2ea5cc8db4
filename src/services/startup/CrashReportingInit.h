#pragma once

#include "engine/scene/Component.h"

/// Switches crash reporting on, and has push messages logged, if a readiness check of its own succeeds.
class CrashReportingInit final : public Engine::Component {
private:
    void Start() override;
    void Activate();
};
