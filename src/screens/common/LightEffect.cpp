/*
 * Drives the sparkles: each twinkle jumps to a random point about the remembered home, grows and
 * shrinks to nothing. LightEffect repeats this on its own randomised timer, while
 * LightEffectNoLoop runs once for each DoAnim.
 */
#include "screens/common/LightEffect.h"

using namespace Engine;

void Sparkle::RememberHome() {
    originalPos = _rect->AnchoredPosition();
    originalDeltaSize = _rect->rect.sizeDelta;
}

void Sparkle::RandomiseTiming() {
    // A loopTime of 2 becomes a period between 2 and 3, and the counter starts somewhere within
    // it.
    loopTime = Random::Range(loopTime, 1.5f * loopTime);
    timeCounter = Random::Range(0.0f, loopTime);
}

bool Sparkle::IsTwinkleDue() {
    timeCounter += Time::Delta(Clock::Real);
    if (timeCounter <= loopTime) return false;
    timeCounter = 0;
    return true;
}

Tween Sparkle::Twinkle(float growTime) {
    // Tweens left from the last twinkle would fight the new ones over the size.
    Tweens::Kill(_rect);
    _rect->SetAnchoredPosition(originalPos + Random::InsideUnitCircle() * randomRange);
    _rect->rect.sizeDelta = Vec2(0);
    Tweens::SizeDelta(_rect, originalDeltaSize * Random::Range(minSize, maxSize), growTime).RealTime();
    return Tweens::SizeDelta(_rect, Vec2(0), duration).Delayed(growTime).RealTime();
}

void LightEffect::Scatter(Theme::Widget parent, int count, float radius, float size) {
    for (int i = 0; i < count; ++i) {
        // Five sparkles stand 72 degrees apart, the first at 21.6.
        const float angle = glm::radians(360 * (float(i) + 0.3f) / float(count));
        const auto sparkle = parent.Picture("Effects/Sparkle", size);
        sparkle.Pinned(Align::Centre, radius * std::cos(angle), radius * std::sin(angle))->Add<LightEffect>();
    }
}

void LightEffect::Start() {
    if (!_canvas) _canvas = Owner().GetInParents<Canvas>();
    _rect->SetScale(1);
    RandomiseTiming();
    // The home must be remembered before the size is zeroed, or each twinkle would grow to
    // nothing.
    RememberHome();
    _rect->rect.sizeDelta = Vec2(0);
}

void LightEffect::Update() {
    if (_canvas->IsEnabled() && IsTwinkleDue()) DoAnim();
}

void LightEffectNoLoop::Init() {
    _rect->SetScale(1);
    _rect->rect.sizeDelta = Vec2(0);
}

void LightEffectNoLoop::DoAnim() {
    Owner().SetActive(true);
    Init();
    Twinkle(Random::Value() * duration).OnComplete([this] { Owner().SetActive(false); });
}
