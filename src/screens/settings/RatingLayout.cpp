/*
 * Builds the popup that asks for a rating: a decorated mascot, a row of stars, a request and the
 * button. The stars are plain pictures without handlers, so rating goes through the button alone.
 */
#include "screens/common/LightEffect.h"
#include "screens/settings/StateRating.h"

using namespace Engine;
using namespace Theme;

void LayOutRating(Object& root) {
    const Popup popup = root.Add<StateRating>().LayOutPopup("Having fun?", {.hue = Purple});
    popup.CloseButton(&StateRating::OnCloseClicked);

    const Widget stage = popup.Group("Stage").Sized(700, 440);
    stage.Rays(620);
    stage.Picture("Items/Mascot", 440);
    stage.Picture("Icons/Heart", 130).At(-250, 110).Rotated(18);
    stage.Picture("Icons/Heart", 90).At(280, 150).Rotated(-16);
    LightEffect::Scatter(stage, 5, 230, 70);

    const Widget stars = popup.Well(760, 180).Row(10);
    // The sizes add up to 640 and the four gaps to 40, so the row of 680 fits the well's 760.
    for (const float size : {112.0f, 130.0f, 156.0f, 130.0f, 112.0f}) stars.Picture("Icons/Star", size);

    popup.Paragraph("Enjoying Oaken Drift?\nYour rating helps us grow!");
    popup.Button("Rate", Green, &StateRating::OnRateClicked);
}
