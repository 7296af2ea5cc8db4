#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace Engine

/// Makes tweens, and finds them again by target or id. The first argument is the target.
/// All run on game time, except After.
namespace Engine::Tweens {

// ---- Any value

/// Calls `readStart` when the delay ends, then `apply` with the eased progress from 0 to 1.
Tween Custom(Entity& target, float seconds, Action readStart, std::function<void(float)> apply);

/// From whatever `get` gives when the delay ends.
template <class Value, class Get, class Set>
Tween To(Entity& target, Get get, Set set, Value to, float seconds) {
    const auto from = std::make_shared<Value>(to);
    return Custom(
        target, seconds, [=] { *from = get(); }, [=](float t) { set(t == 1 ? to : Lerp(*from, to, t)); });
}

/// Animates a field, which must belong to the target.
template <class Value>
Tween Field(Entity& target, Value& field, std::type_identity_t<Value> to, float seconds) {
    return To(
        target, [&field] { return field; }, [&field](Value value) { field = value; }, to, seconds);
}

Tween Value(Entity& target, float from, float to, float seconds, std::function<void(float)> set);
/// In whole steps, rounded to the nearest.
Tween Count(Entity& target, int from, int to, float seconds, std::function<void(int)> set);

/// A delayed call, on real time unless told otherwise. A delay of 0 runs in the next frame.
Tween After(Entity& target, float seconds, Action callback);
/// An empty sequence, to which steps are appended.
Tween Sequence(Entity& target);

// ---- Objects

Tween Move(Object& object, Vec3 position, float seconds);
Tween MoveX(Object& object, float x, float seconds);
Tween MoveY(Object& object, float y, float seconds);
/// Through world points on a Catmull-Rom curve at an even speed, from where the object is.
Tween MoveAlong(Object& object, std::vector<Vec3> waypoints, float seconds);
Tween LocalMove(Object& object, Vec3 position, float seconds);
Tween AnchoredMove(Object& object, Vec2 position, float seconds);
/// Local, which on a canvas is the anchored position.
Tween LocalMoveX(Object& object, float x, float seconds);
Tween LocalMoveY(Object& object, float y, float seconds);

/// The shortest way to these Euler angles.
Tween Rotate(Object& object, Vec3 degrees, float seconds);
Tween LocalRotate(Object& object, Vec3 degrees, float seconds);
/// By these angles, however large.
Tween Spin(Object& object, Vec3 degrees, float seconds);

Tween Scale(Object& object, Vec3 scale, float seconds);
Tween Scale(Object& object, float scale, float seconds);
Tween SizeDelta(Object& object, Vec2 size, float seconds);

/// A swing that dies down. `vibrato` is swings a second; `elasticity` is how far it swings back past the start.
struct Punch {
    Vec3 amount{0};
    float seconds = 0;
    int vibrato = 10;
    float elasticity = 1;
};
Tween PunchPosition(Object& object, Punch punch);
Tween PunchRotation(Object& object, Punch punch);
Tween PunchScale(Object& object, Punch punch);

// ---- Interface

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fill(Image& image, float amount, float seconds);

// ---- Control. An object and each of its components are separate targets; steps of a sequence are out of reach.

void Kill(const Entity& target);
void Complete(const Entity& target);
void Pause(const Entity& target);
void Restart(const Entity& target);
bool IsTweening(const Entity& target);
/// Kills those of the object, of all below it and of all their components.
void KillInTree(Object& root);

void Kill(std::string_view id);
void Pause(std::string_view id);
void Play(std::string_view id);
void Restart(std::string_view id);

// For the main loop.
void Update();
void Reset();

}  // namespace Engine::Tweens
