/*
 * Builds the toy pack progress popup: a swaying box with effects, and below it a strip with the
 * bar that StateNewPackProgress unfolds and fills through the handles set here.
 */
#include "screens/common/LightEffect.h"
#include "screens/newpack/StateNewPackProgress.h"
#include "theme/Flourish.h"

using namespace Engine;
using Theme::Widget;

void LayOutNewPackProgress(Object& root) {
    auto& progress = root.Add<StateNewPackProgress>();
    auto& fanfare = root.Add<Theme::Fanfare>();
    const auto popup = progress.LayOutPopup("Toy Pack", {.hue = Theme::Orange, .framed = false});

    const Widget stage = popup.Group("Stage").Sized(780, 700);
    stage.Rays(1300);
    const Widget box = stage.Picture("Items/ToyBox", 640).Pivoted({0.5f, 0.15f}).At(0, -210);
    fanfare.Pop(Theme::Swaying(box, 4, 0.4f), 0.05f);
    LightEffect::Scatter(stage, 6, 400, 110);
    // The bar fills from 1 s to 2 s in the popup's animation, so the sparks are timed just before
    // it is full.
    constexpr float whenBarIsFull = 1.85f;
    fanfare.Sparks(stage, whenBarIsFull).Scaled(3);

    const Widget strip = popup.Group("Strip").Sized(860, 150).Card(0, 0).Stretched();
    // Joining the vertical anchors makes sizeDelta.y the strip's real height, which the unfolding
    // animates; the horizontal ones stay stretched, so a width of 0 there means full width.
    strip->rect.anchorMin.y = strip->rect.anchorMax.y = 0.5f;
    const Widget bar = strip.Bar(780, 92).At(0, 4).Fadeable();
    progress.ProgressParent = strip;
    progress.ProgressCvg = bar;
    progress.ProgressImage = bar.Part("Fill");
    progress.ProgressText = bar.Caption();

    popup.Label("Something is rattling inside...", 54);
    popup.Part("Ribbon")->BringToFront();
}
