/*
 * Moves the content by drag, wheel and leftover velocity, and reports movement at most once a
 * frame. OnDrag shifts the content and also tracks a smoothed velocity, which Coast uses up from
 * LateUpdate once the drag is over. The limits come from the current sizes of the content and the
 * object, through Slack and WithinEnds.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float wheelStep = 160;
/// The share of a finger's movement that the content follows once it is past its end.
constexpr float overdragGrip = 0.35f;
// Rates of exponential decay, per second.
constexpr float friction = 2.5f;
constexpr float springBack = 14;
constexpr float velocitySmoothing = 20;
/// Below these the content is at rest, so that a still list costs nothing.
constexpr float restingSpeed = 20;
constexpr float restingDistance = 0.5f;

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 slack = Slack();
    const Vec2 position = content->AnchoredPosition();
    // With a vertical slack of 200, a position of 50 reads as 1 - 50 / 200 = 0.75. An axis without
    // slack reads as left or top.
    return {slack.x > 0 ? -position.x / slack.x : 0, slack.y > 0 ? 1 - position.y / slack.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The layout comes first because Slack needs the content's final size.
    Ui::Arrange(content);
    StopMovement();
    content->SetAnchoredPosition(Vec2(-position.x, 1 - position.y) * Slack());
}

void ScrollView::OnDragBegin() {
    dragging = true;
    StopMovement();
}

void ScrollView::OnDrag(Vec2, Vec2 moved) {
    const Vec2 position = content->AnchoredPosition();
    const Vec2 step = moved * Axes();
    // The part of the step within the ends counts in full, the rest is damped: with a slack of
    // 100, a step of 30 from 90 moves 10 + 20 * 0.35 = 17.
    const Vec2 free = WithinEnds(position + step) - WithinEnds(position);
    content->SetAnchoredPosition(position + free + (step - free) * (movement == Movement::Elastic ? overdragGrip : 0));

    const float seconds = Time::Delta(Clock::Real);
    if (seconds > 0) velocity = Lerp(velocity, step / seconds, Clamp01(seconds * velocitySmoothing));
}

void ScrollView::OnWheel(float notches) {
    StopMovement();
    const Vec2 step = (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * wheelStep * Axes();
    content->SetAnchoredPosition(WithinEnds(content->AnchoredPosition() + step));
}

void ScrollView::LateUpdate() {
    if (!content) return;
    if (!dragging) Coast(Time::Delta(Clock::Real));
    const Vec2 position = content->AnchoredPosition();
    if (std::exchange(lastPosition, position) != position) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Vec2 position = content->AnchoredPosition() + velocity * seconds;
    Vec2 beyond = position - WithinEnds(position);
    // Past an end the speed decays at 28 per second instead of 2.5, so a fling dies quickly while
    // the content springs back.
    velocity *= std::exp(-seconds * (beyond == Vec2(0) ? friction : 2 * springBack));
    if (glm::length(velocity) < restingSpeed) StopMovement();

    beyond *= std::exp(-seconds * springBack);
    if (movement == Movement::Clamped || glm::length(beyond) < restingDistance) beyond = Vec2(0);
    content->SetAnchoredPosition(WithinEnds(position) + beyond);
}

Vec2 ScrollView::Slack() const {
    return glm::max(content->Size() - Owner().Size(), 0.0f);
}

Vec2 ScrollView::WithinEnds(Vec2 position) const {
    if (movement == Movement::Unrestricted) return position;
    const Vec2 slack = Slack();
    return glm::clamp(position, Vec2(-slack.x, 0), Vec2(0, slack.y));
}

}  // namespace Engine
