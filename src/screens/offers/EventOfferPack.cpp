/*
 * Switches one pack between its looks. The Show functions of the header go through Show, which
 * first resets the images and then sets each part, so they work from whichever look came before.
 * The DoAnim functions change just the parts that differ.
 */
#include "screens/offers/EventOfferPack.h"

#include "engine/Engine.h"

using namespace Engine;

namespace {

constexpr float veilAlpha = 0.9f;
constexpr float stepTime = 0.3f;

}  // namespace

void EventOfferPack::ResetUI() {
    // Running fades have to die first, or they would overwrite the values set below.
    for (const auto& image : {ImageLock, ImageDone1, ImageCheck}) Tweens::KillInTree(image->Owner());
    ImageCheck->color.a = 1;
    ImageCheck->Owner().SetScale(1);
    ImageDone1->color.a = veilAlpha;
    ImageLock->color.a = 1;
}

void EventOfferPack::Show(Parts parts) {
    ResetUI();
    SetLocked(parts.lock);
    ActivePart->SetActive(true);
    DonePart->SetActive(parts.done);
    PurchaseButton->SetActive(parts.button);
}

void EventOfferPack::SetLocked(bool locked) {
    LockPart->SetActive(locked);
    PurchaseButton->Require<Button>().interactable = !locked;
    // A locked pack wears the veil of a bought one, but not its tick.
    ImageCheck->SetEnabled(!locked);
}

void EventOfferPack::DoAnimActive() {
    PurchaseButton->SetActive(true);
    ActivePart->SetActive(true);
    SetLocked(false);
}

void EventOfferPack::DoAnimDone() {
    PurchaseButton->SetActive(false);
    DonePart->SetActive(true);
    ImageDone1->color.a = 0;
    Tweens::Fade(ImageDone1, veilAlpha, stepTime);
    ImageCheck->color.a = 0;
    ImageCheck->Owner().SetScale(2);
    // The tick waits for the veil: the veil fades in from 0 to 0.3 s, then the tick shrinks from
    // double size until 0.6 s.
    Tweens::Fade(ImageCheck, 1, stepTime).Delayed(stepTime);
    Tweens::Scale(ImageCheck->Owner(), 1.0f, stepTime).Delayed(stepTime).Eased(Ease::OutBack);
}
