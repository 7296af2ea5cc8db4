#pragma once

#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"

/// One toy of the board. It knows its physics and its animations; every decision is GameManager's.
class DragableObject final : public Engine::Component {
public:
    /// The layer in which touches look for toys.
    static constexpr int layer = 9;
    static constexpr float OUTLINE_WIDTH = 5;

    /// Each time that the pool hands it out, before the two steps below.
    void OnFirstSpawn(bool isEventObject);
    /// Makes it a fresh toy of that type, and hides it.
    void InitStep1(int type);
    /// Shows it. Out of the chute's mouth it shoots and grows; without one it just lies there.
    void InitStep2(Engine::Vec3 pos, const Engine::Object* pileHead);

    void OnSelected(bool isInstant);
    void OnDeselected();
    /// Flies to a slot of the holder, unless it is being matched.
    void OnDropToTarget(Engine::Vec3 targetPos);
    /// Leaps from the holder back onto the pile.
    void OnContinue();
    /// Is drawn to its parent, a pole of the magnet.
    void OnUseForMagnet();
    void PrepareToDespawn() { isPrepareToDespawn = true; }

    /// It has left the play area.
    bool IsOut() const;
    void Relocate();

    int Index() const { return index; }
    Engine::RigidBody& Rig() const { return rig; }

    bool canUseForHint = true;
    /// It comes from the seasonal pack.
    bool isEventObj = false;

private:
    /// Off the pile it passes through everything, and is drawn over it.
    void SetAirborne(bool airborne);
    Engine::Tween ScaleTo(float size, float seconds);
    Engine::Tween TurnFaceUp(float seconds);

    Engine::Handle<Engine::RigidBody> rig;
    Engine::Handle<Engine::BoxCollider> boxCollider;
    Engine::Handle<Engine::Outline> outline;
    Engine::Tween outlineTween;
    int index = 0;
    bool isPrepareToDespawn = false;
};
