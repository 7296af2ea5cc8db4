/*
 * Starts an object's endless spin afresh from a zero angle, after killing its tweens, or stops it
 * and hides the object.
 */
#include "matchpass/support/Motion.h"

#include "engine/tween/Tweens.h"

namespace MetaLayer::SupportLib {

using namespace Engine;

void TurnForever(Object& object, bool on, float secondsPerTurn) {
    Tweens::Kill(object);
    object.SetActive(on);
    if (!on) return;
    object.SetLocalEuler(Vec3(0));
    Tweens::Spin(object, {0, 0, 360}, secondsPerTurn).Eased(Ease::Linear).Looped(Tween::Forever);
}

}  // namespace MetaLayer::SupportLib
