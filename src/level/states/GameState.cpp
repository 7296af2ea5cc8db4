/*
 * Gives screens and popups their shared frame and transitions. A layout call must come first,
 * because it sets the panel whose anchors Init records as the resting place. After that, entering
 * grows the panel from 0.9 to full size and leaving shrinks it back, while a change without
 * animation just restores the anchors.
 */
#include "level/states/GameState.h"

#include "screens/common/ExtensionMethods.h"

using namespace Engine;

namespace {

constexpr float backgroundAlpha = 0.98f;
constexpr float goBackDuration = 0.3f;

}  // namespace

void GameState::Init() {
    _canvas = Owner().Require<Engine::Canvas>();
    _anchorMin = moveablePanel->rect.anchorMin;
    _anchorMax = moveablePanel->rect.anchorMax;
}

void GameState::OnEnter(bool isAnim) {
    if (!isAnim) return RestoreAnchors();
    if (background) ExtensionMethods::SetAlpha(background, backgroundAlpha);
    GrowPanel();
}

void GameState::OnExit(bool isAnim) {
    if (!isAnim) return RestoreAnchors();
    Tweens::Kill(moveablePanel);
    // The canvas stays on until the panel has shrunk, or the player would not see it leave.
    Tweens::Scale(moveablePanel, farScale, durationOut).OnComplete([this] { _canvas->SetEnabled(false); });
}

void GameState::GoBack() {
    ExtensionMethods::GoBack(moveablePanel, _anchorMin, _anchorMax, goBackDuration, Ease::OutBack);
}

Theme::Popup GameState::LayOutPopup(std::string title, Theme::PopupLook look) {
    const Theme::Popup popup(Owner(), std::move(title), look);
    // The popup frame brings its own canvas, which is looked up here, whereas LayOutScreen has to
    // add one.
    _canvas = Owner().Require<Engine::Canvas>();
    _canvasGroup = Owner().Add<CanvasGroup>();
    background = popup.Background();
    moveablePanel = popup;
    return popup;
}

Theme::Widget GameState::LayOutScreen(int layer) {
    _canvas = Owner().Add<Engine::Canvas>(layer);
    _canvasGroup = Owner().Add<CanvasGroup>();
    const Theme::Widget panel = Theme::Widget(Owner()).SafeArea().Named("Panel");
    moveablePanel = panel;
    return panel;
}

void GameState::GrowPanel() {
    Tweens::Kill(moveablePanel);
    // Set outright, since an earlier exit may have left the panel at another scale, even halfway
    // through.
    moveablePanel->SetScale(farScale);
    Tweens::Scale(moveablePanel, 1, durationIn);
}

void GameState::RestoreAnchors() {
    moveablePanel->rect.anchorMin = _anchorMin;
    moveablePanel->rect.anchorMax = _anchorMax;
}

void GameState::ShowContent() {
    Tweens::Kill(_canvasGroup);
    _canvasGroup->alpha = 1;
}

void GameState::FadeContentIn() {
    Tweens::Kill(_canvasGroup);
    // Fading in starts from nothing, while FadeContentOut goes on from the present alpha, so an
    // interrupted fade in turns back without a jump.
    _canvasGroup->alpha = 0;
    Tweens::Fade(_canvasGroup, 1, durationIn);
}

void GameState::FadeContentOut() {
    Tweens::Kill(_canvasGroup);
    Tweens::Fade(_canvasGroup, 0, durationOut);
}
