/*
 * Builds the special offer's popup with both products in it, each as a column of stage, goods and
 * buy button. StateSpecialOffer receives the two columns as MicsPart and RemoveAdpart and shows
 * one of them at each opening, so they can share the same place.
 */
#include "screens/common/LightEffect.h"
#include "screens/offers/StateSpecialOffer.h"
#include "screens/shop/GoodsRow.h"
#include "services/purchases/IAPButton.h"

using namespace Engine;
using namespace Theme;

namespace {

constexpr float width = 820;

/// One of the two products: its picture on a stage, and its name.
Widget Presentation(Widget popup, Hue hue, Art picture, float size, std::string title) {
    // The column is returned so that the caller can add the goods and the button below the stage.
    const Widget part = popup.Column(26);
    const Widget stage = part.Card(width, 560, hue);
    stage.Rays(560, Cream).At(0, 10);
    stage.Picture(std::move(picture), size).At(0, 44);
    LightEffect::Scatter(stage, 6, 230);
    stage.Label(std::move(title), 76).Tinted(Gold.main).At(0, -216);

    const Widget tag = stage.Picture("Icons/Tag", 210).At(-310, 180).Rotated(14);
    tag.Label("ONE\nTIME!", 44).Outlined(Red.dark).Sized(130, 110);
    return part;
}

Widget BuyButton(Widget part, const char* product, Handler onBought) {
    // A press raises the RestorePanel through OnClicked. Bind takes the two outcomes: `onBought`
    // pays out and hides the panel, and OnPurchaseFail hides it with a message.
    const Widget button = part.Button("", Green, &StateSpecialOffer::OnClicked).Named("Buy");
    return PemaroLibs::IAPButton::Bind(button, product, std::move(onBought), &StateSpecialOffer::OnPurchaseFail);
}

}  // namespace

void LayOutSpecialOffer(Object& root) {
    auto& offer = root.Add<StateSpecialOffer>();
    const Popup popup = offer.LayOutPopup("Special Offer", {.width = 960, .hue = Red, .spacing = 24});
    popup.CloseButton(&StateSpecialOffer::OnCloseClick);
    offer.TimeLeft = popup.Pill("Icons/Clock", "", 340);

    const Widget beginner = Presentation(popup, Purple, "Items/Bundle1", 460, "Beginner Bundle");
    GoodsRow(beginner.Well(width, 220), Bundles::Beginner, 140);
    BuyButton(beginner, Products::BeginnerBundle, &StateSpecialOffer::OnBoughtMics);
    offer.MicsPart = beginner;

    const Widget noAds = Presentation(popup, Blue, "Icons/NoAds", 370, "Remove Ads");
    GoodsRow(noAds.Well(width, 220), Bundles::SpecialNoAds, 150)
        .Paragraph("No more banners or ad breaks, forever!", 540);
    // OnClickRemove does no buying; it reports the press to analytics.
    BuyButton(noAds, Products::RemoveAdsSpecial, &StateSpecialOffer::OnBoughtRemoveAdSpecial)
        .Calling(&StateSpecialOffer::OnClickRemove);
    offer.RemoveAdpart = noAds;
}
