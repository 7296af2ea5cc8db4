/*
 * Takes a snapshot of the pack counters when constructed and draws fractions of it on a bar.
 */
#include "screens/newpack/PackProgress.h"

#include "level/packs/NewPackController.h"

using namespace Engine;

PackProgress::PackProgress(Handle<Image> fill, Handle<Text> caption)
    : fill(fill),
      caption(caption),
      cleared(NewPackController::GetLevelProgressUnlockPack()),
      needed(NewPackController::LevelsToUnlockNewPack()) {}

void PackProgress::Show(float fraction) const {
    fill->fillAmount = fraction;
    caption->text = fmt::format("%{}", RoundToInt(100 * fraction));
}

Tween PackProgress::AnimateLastLevel(float delay) const {
    constexpr float fillTime = 1;
    // With 3 of 5 levels cleared the bar starts at 40% and grows to 60%.
    const float from = (float(cleared) - 1) / float(needed);
    const float to = float(cleared) / float(needed);
    Show(from);
    // The tween holds a copy because it outlasts the caller's local PackProgress.
    return Tweens::Value(*fill, from, to, fillTime, [bar = *this](float fraction) { bar.Show(fraction); })
        .Delayed(delay);
}
