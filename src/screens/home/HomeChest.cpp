/*
 * Shows a chest's progress and switches it between waiting and ready to open.
 */
#include "screens/home/HomeChest.h"

using namespace Engine;

namespace {

constexpr float pulseScale = 1.07f;
constexpr float pulseTime = 0.5f;

}  // namespace

void HomeChest::ShowProgress(std::int64_t reached, std::int64_t goal, float fill) {
    TextProgress->text = fmt::format("{}/{}", reached, goal);
    ImageProgress->fillAmount = fill;
}

void HomeChest::ShowReady(bool ready) {
    // An older pulse would go on changing the scale after the reset below, and repeated calls
    // would stack pulses.
    pulse.Kill();
    ChestImage->SetScale(1);
    if (ready) pulse = Tweens::Scale(ChestImage, pulseScale, pulseTime).Looped(Tween::Forever, Tween::Loop::Yoyo);
    ButtonChest->interactable = ready;
    CompletePart->SetActive(ready);
    IncompletePart->SetActive(!ready);
}
