#pragma once

#include "engine/core/Event.h"

namespace AFramework::CloudService {

/// The gate to the cloud services: none of them may be used before one readiness check has succeeded.
class CloudInstance {
public:
    CloudInstance() = delete;

    /// For any thread.
    static bool HasInstance();

    /// Runs `callback` at once when the services are ready. Otherwise it waits in line, and a check starts unless one
    /// is running. After a failed check the line stays, and the next call checks again. Call it on the main thread,
    /// which is also where the callbacks run.
    static void ChecAndTryInit(Engine::Action callback);
};

}  // namespace AFramework::CloudService
