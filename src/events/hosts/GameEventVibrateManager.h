#pragma once

#include "engine/core/HostSlot.h"
#include "engine/scene/Object.h"

namespace PMQGameEvent {

class IGameEventVibrateManager {
public:
    virtual void TriggerLightImpact() = 0;
    virtual void TriggerMediumImpact() = 0;
    virtual void TriggerHeavyImpact() = 0;

protected:
    ~IGameEventVibrateManager() = default;
};

class GEVibrate_Adapter : public Engine::Component {
public:
    virtual IGameEventVibrateManager* InitDelegate() { return nullptr; }
};

/// The events' haptics. Without a host nothing happens.
class GameEventVibrateManager {
public:
    GameEventVibrateManager() = delete;

    static void TriggerLightImpact();
    static void TriggerMediumImpact();
    static void TriggerHeavyImpact();

    static void SetDelegate(IGameEventVibrateManager* newHost) { host = newHost; }
    /// Takes the adapter's host. Outside of run time a missing adapter is first added to `owner`.
    static Engine::Handle<GEVibrate_Adapter> InitWithAdapter(Engine::Handle<GEVibrate_Adapter> adapter,
                                                             Engine::Object& owner, bool isRunTime);

private:
    static inline Engine::HostSlot<IGameEventVibrateManager> host;
};

}  // namespace PMQGameEvent
