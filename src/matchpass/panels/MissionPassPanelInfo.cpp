/*
 * Runs two panels: the picture guide to the pass and the notice for players whose level is too
 * low. The guide fades in an overlay, pops its pictures in one by one and its description last,
 * and on exit stops the pops, fades everything out and only then switches the overlay off. The
 * notice shows itself through its canvas group, writes the required level into the configured text
 * and turns its light while it is open.
 */
#include "matchpass/panels/MissionPassPanelInfo.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "matchpass/MissionPassFacades.h"
#include "matchpass/progress/MissionPassEventConfig.h"
#include "matchpass/progress/MissionPassGameEventDataManager.h"
#include "matchpass/support/Motion.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using Holder = MissionPassGameEventDataManager;

namespace {

constexpr float overlayAlpha = 0.98f;
constexpr float popSeconds = 0.4f;
// With a duration of 0.2 the step is 0.3 seconds, so pictures start at 0.3, 0.6, 0.9 and so on.
// The description's 2.1 is the seventh step, which leaves room for six pictures before it.
constexpr float popStagger = MissionPassPanelInfo::AnimationDuration * 1.5f;
constexpr float descriptionDelay = 2.1f;

}  // namespace

void MissionPassPanelInfo::Init() {
    if (imageOverlay) imageOverlay->color.a = 0;
    SetActiveOverlay(false);
}

void MissionPassPanelInfo::SetActiveOverlay(bool isActive) {
    if (imageOverlay) imageOverlay->Owner().SetActive(isActive);
}

void MissionPassPanelInfo::OnEnter() {
    SetActiveOverlay(true);
    PlayAnimation();
}

// Puts each part back to its starting state before animating, because a previous exit leaves the
// overlay and graphics transparent and the pictures scaled up.
void MissionPassPanelInfo::PlayAnimation() {
    if (imageOverlay) {
        imageOverlay->color.a = 0;
        Tweens::Fade(*imageOverlay, overlayAlpha, AnimationDuration);
    }
    if (textDescription) textDescription->SetScale(0);
    // StopAnimation fades these graphics to alpha 0; without this reset a second opening would pop
    // in invisible pictures.
    for (const auto& graphic : maskableGraphics)
        if (graphic) graphic->color = Color{1, 1, 1, 1};
    for (std::size_t k = 0; k < images.size(); ++k) {
        if (!images[k]) continue;
        images[k]->SetScale(0);
        Tweens::Scale(*images[k], 1, popSeconds).Eased(Ease::OutBack).Delayed(float(k + 1) * popStagger);
    }
    if (textDescription) Tweens::Scale(*textDescription, 1, popSeconds).Eased(Ease::OutBack).Delayed(descriptionDelay);
}

void MissionPassPanelInfo::StopAnimation() {
    // Killing the scale tweens also drops pops still waiting for their delay, so no picture
    // appears during the fade out.
    for (const auto& image : images)
        if (image) Tweens::Kill(*image);
    if (textDescription) Tweens::Kill(*textDescription);
    for (const auto& graphic : maskableGraphics)
        if (graphic) Tweens::Fade(*graphic, 0, AnimationDuration);
}

void MissionPassPanelInfo::OnExit() {
    StopAnimation();
    if (!imageOverlay) return;
    // The overlay object stays active until its fade ends, and the callback is guarded because the
    // panel may be destroyed in the meantime.
    Tweens::Fade(*imageOverlay, 0, AnimationDuration).OnComplete(WhileAlive([this] { SetActiveOverlay(false); }));
}

void MissionPassPopupNotEnoughLevel::Awake() {
    SetActiveLight(false);
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

void MissionPassPopupNotEnoughLevel::OnEnter() {
    Log::Info("MissionPassPopupNotEnoughLevel - OnEnter");
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    if (panel) panel->SetScale(1);
    const auto* asset = MissionPassGameEventManager::GetConfigData();
    const auto config = Holder::EventConfig;
    if (_textMission && asset) {
        std::string text = asset->TextNotEnoughLevel;
        // Without a loaded config the text names level 0.
        const std::string level = std::to_string(config ? config->levelRequired : 0);
        // Every lower-case x in the text is a placeholder, so the configured wording must not use
        // that letter otherwise. With level 12, "Reach level x" becomes "Reach level 12". The
        // search resumes behind the inserted digits.
        for (auto at = text.find('x'); at != std::string::npos; at = text.find('x', at + level.size()))
            text.replace(at, 1, level);
        _textMission->text = text;
    }
    SetActiveLight(true);
}

void MissionPassPopupNotEnoughLevel::SetActiveLight(bool isActive) {
    if (_light) SupportLib::TurnForever(*_light, isActive);
}

void MissionPassPopupNotEnoughLevel::OnButtonClicked() {
    OnExit();
    MissionPassPopupMainManager::Dismiss();
}

// Only input is switched off here; alpha is left alone, and the click handler dismisses the popup
// right afterwards.
void MissionPassPopupNotEnoughLevel::OnExit() {
    if (!canvasGroup) return;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

}  // namespace MetaLayer::MissionPass
