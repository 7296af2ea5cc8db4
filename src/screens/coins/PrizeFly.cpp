/*
 * Animates a payout without keeping any state: one function moves a single piece, the other runs
 * the number.
 */
#include "screens/coins/PrizeFly.h"

namespace PrizeFly {

using namespace Engine;

namespace {

constexpr int scatterRange = 150;
constexpr float scatterTime = 0.3f;
constexpr float spacing = 0.02f;
constexpr float flightTime = 0.5f;
constexpr float countTime = 0.3f;

}  // namespace

Tween Launch(Object& piece, const Object& target, int index) {
    const Vec2 offset{Random::Range(-scatterRange, scatterRange), Random::Range(-scatterRange, scatterRange)};
    Tweens::AnchoredMove(piece, piece.AnchoredPosition() + offset, scatterTime);
    // The flight waits for the scatter to end, and 0.02 seconds more per index: piece 0 leaves
    // after 0.3 seconds, piece 9 after 0.48.
    return Tweens::Move(piece, target.Position(), flightTime)
        .Delayed(scatterTime + spacing * float(index))
        .Eased(Ease::InBack);
}

Routine Count(Handle<Text> label, double from, int to) {
    for (float time = 0; time < countTime; time += Time::Delta(Clock::Real)) {
        label->text = std::to_string(Narrow(from + (to - from) * time / countTime));
        co_await NextFrame();
    }
    // The loop ends without a step at exactly countTime, so the final number is written here.
    label->text = std::to_string(to);
}

}  // namespace PrizeFly
