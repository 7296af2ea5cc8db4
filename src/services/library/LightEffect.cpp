/*
 * Replays a twinkle at a random offset and size whenever the inherited timing says that one is
 * due.
 */
#include "services/library/LightEffect.h"

namespace PemaroLibs {

using namespace Engine;

void LightEffect::Start() {
    _rect->SetScale(0);
    RandomiseTiming();
    RememberHome();
}

void LightEffect::Update() {
    if (IsTwinkleDue()) DoAnim();
}

void LightEffect::DoAnim() {
    Tweens::Kill(_rect);
    _rect->SetScale(0);
    _rect->SetAnchoredPosition(originalPos + randomRange * Vec2{Random::Value(), Random::Value()});
    // Two yoyo loops make one twinkle: from 0 up to the random size, then back to 0.
    Tweens::Scale(_rect, Random::Range(minSize, maxSize), duration).Looped(2, Tween::Loop::Yoyo).RealTime();
}

}  // namespace PemaroLibs
