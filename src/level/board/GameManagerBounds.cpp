/*
 * Turns what the camera sees into the limits of the table, and places the walls, the toys and
 * parts of the interface by them. MeasureScreen has to run first, since the four limits are
 * computed from screenBounds at each call. The limits mirror one corner, which relies on a view
 * centred on the world's origin.
 */
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "level/board/GameManager.h"
#include "screens/common/ExtensionMethods.h"
#include "services/ads/AdBreakCountDown.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AudioAdsManager.h"

using namespace Engine;

float GameManager::RatioScale() {
    // A screen of 1080 by 2400 has the ratio 0.45 and gives about 0.8; anything wider than the
    // reference gives 1.
    constexpr float referenceRatio = 0.5630749f;
    return std::min(Screen::Size().x / Screen::Size().y / referenceRatio, 1.0f);
}

void GameManager::MeasureScreen() {
    screenBounds = CameraMain->ViewportToWorld({1, 1, CameraMain->Owner().Position().y});
}

float GameManager::TopLimit() const {
    // The margin grows on narrow screens: 0.75 at scale 1, 0.9375 at scale 0.8.
    return topOffset + screenBounds.z + 0.75f / RatioScale();
}

float GameManager::BotLimit() const {
    return bottomOffset - screenBounds.z;
}

float GameManager::LeftLimit() const {
    // A negative offset moves the wall outwards: with -2 and a corner at x = 5, the side walls
    // stand at -7 and 7.
    return leftOffset - screenBounds.x;
}

float GameManager::RightLimit() const {
    return screenBounds.x - rightOffset;
}

Vec3 GameManager::GetRandomPosInBound(int index) const {
    // Each index starts 0.02 higher, so index 50 drops from a height of 3. The 3 is taken off
    // after the draw, so z runs from BotLimit() + 5 to TopLimit() - 3.
    return {Random::Range(-5.0f, 5.0f), 2 + 0.02f * float(index), Random::Range(BotLimit() + 8, TopLimit()) - 3};
}

void GameManager::UpdateBoundsObject() {
    TopBoundary->SetPosition({0, 0, TopLimit()});
    BotBoundary->SetPosition({0, 0, BotLimit()});
    LeftBoundary->SetPosition({LeftLimit(), 0, 0});
    RightBoundary->SetPosition({RightLimit(), 0, 0});
}

void GameManager::PutStraysBack() {
    for (const Toy& toy : dragableObjects) {
        // Held toys lie off the table on purpose and must not be pulled back from their slots.
        if (toy->IsOut() && !IsHeld(toy)) toy->Relocate();
    }
}

Vec2 GameManager::WorldToCanvasPosition(const Object& canvas, const Camera& camera, Vec3 position) {
    // The result is measured from the canvas's pivot: at a viewport height of 0.75, a pivot of 0.5
    // and a canvas 1920 high, y is 480.
    return (Vec2(camera.WorldToViewport(position)) - canvas.rect.pivot) * canvas.Size();
}

void GameManager::AlignInterface() {
    const auto heightOf = [this](const Object& anchor) {
        return WorldToCanvasPosition(StateGameRectTransform, CameraMain, anchor.Position()).y;
    };
    ExtensionMethods::UpdateAnchorPosY(Hint, heightOf(HintWorld));
    ExtensionMethods::UpdateAnchorPosY(Freeze, heightOf(FreezeWorld));
    ExtensionMethods::UpdateAnchorPosY(ComboBarRect, heightOf(ComboBarWorld));

    const float adBreakHeight = heightOf(AdBreakCountdownWorld);
    if (AdBreakCountDown) AdBreakCountDown->UpdateY(adBreakHeight);
    if (const auto audioAds = AFramework::Ads::AdsManager::I().AudioAdsMgr())
        audioAds->UpdateAudioIconRect(adBreakHeight);
}
