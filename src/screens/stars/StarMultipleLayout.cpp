/*
 * Builds the star bonus popup: the prize picture, the multiplier bar with its pointer, and the two
 * claim buttons. The builders store in StateStarMultiple's handles the widgets that it later reads
 * or moves. The bar is drawn from the same zones and limits that the state uses to read the
 * pointer, which keeps picture and result in step.
 */
#include "screens/common/LightEffect.h"
#include "screens/stars/StateStarMultiple.h"
#include "theme/Flourish.h"

using namespace Engine;
using Theme::Widget;

namespace {

constexpr float barLength = StateStarMultiple::Limit.y - StateStarMultiple::Limit.x;

void AddPrize(StateStarMultiple& stars, Theme::Fanfare& fanfare, Widget popup) {
    const Widget stage = popup.Group("Stage").Sized(760, 480);
    stage.Rays(800).At(0, 20);
    fanfare.Pop(stage.Picture("Icons/Star", 170).At(-250, -40).Rotated(18), 0.3f);
    fanfare.Pop(stage.Picture("Icons/Star", 170).At(250, -40).Rotated(-18), 0.4f);
    stars.StarTargetl = fanfare.Pop(stage.Picture("Icons/Star", 380).At(0, 40), 0.1f);
    fanfare.Sparks(stage, 0.25f).Scaled(1.8f);
    LightEffect::Scatter(stage, 5, 290);
    stars.TextStarQuanlity = stage.Label("0", 140).FixedDigits().Outlined(Theme::Orange.dark).At(0, -160);
}

void AddBar(StateStarMultiple& stars, Widget popup) {
    constexpr std::array hues{Theme::Blue, Theme::Green, Theme::Orange, Theme::Red};
    constexpr int lowest = 2;
    const Widget bar = popup.Group("Multipliers").Sized(780, 220).Group("Bar").At(0, 30).Scaled(1.2f);
    bar.Plate(barLength + 26, 126, Theme::Ink);
    float start = 0;
    // Each zone runs from the previous end to its own. The first takes 0.121 of 620 units, about
    // 75, less a gap of 4, and its centre lies near -272. The multipliers 2 to 5 pick the hues 0
    // to 3; at() throws for any other.
    for (const auto [end, multiplier] : StateStarMultiple::zones) {
        const Theme::Hue hue = hues.at(multiplier - lowest);
        bar.Card((end - start) * barLength - 4, 104, hue)
            .At(StateStarMultiple::Limit.x + (start + end) / 2 * barLength, 0)
            .Label(fmt::format("x{}", multiplier), 26 + 7 * float(multiplier))
            .Outlined(hue.dark);
        start = end;
    }
    // A child of the bar, so its local x is on the same scale as Limit.
    stars.Indicator = bar.Picture("Icons/Pointer", 92).At(0, -74);
}

}  // namespace

void LayOutStarMultiple(Object& root) {
    auto& stars = root.Add<StateStarMultiple>();
    const auto popup = stars.LayOutPopup("Star Bonus", {.hue = Theme::Blue, .spacing = 22});
    AddPrize(stars, root.Add<Theme::Fanfare>(), popup);
    popup.Note("Stop the arrow to multiply your stars!", 42);
    AddBar(stars, popup);

    const Widget video = popup.Button("", Theme::Purple, &StateStarMultiple::OnMultipleClaimClicked);
    stars.ButtonMultiple = video.Named("MultipleClaim").WithIcon("Glyphs/Video").Sized(660, 180);
    stars.TextMultiple = video.Caption().FixedDigits();
    popup.Button("Claim", Theme::Green, &StateStarMultiple::OnClaimClicked).Sized(420, 140);
    popup.Part("Ribbon")->BringToFront();

    stars.StarTemplate = Template("FlyingStar", [](Object& star) { star.Add<Image>(Sprite("Icons/Star")); });
}
