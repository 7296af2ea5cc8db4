/*
 * Builds the seasonal offer's popup with two looks in one panel: a poster with a single price, and
 * a pair of Christmas packs. LayOutEventOffer puts both components on the root first, because the
 * helpers fill their handles while creating the widgets. StateEventOffer receives what it writes
 * to or animates, and EventOfferResourceChanger what it swaps, moves or hides by season. The
 * packs, title, mascot and lights start hidden; SetState and ShowLayout bring them out when the
 * offer calls for them.
 */
#include "screens/coins/CoinPart.h"
#include "screens/common/LightEffect.h"
#include "screens/offers/EventOfferPack.h"
#include "screens/offers/StateEventOffer.h"
#include "screens/shop/GoodsRow.h"
#include "services/purchases/IAPPriceText.h"
#include "services/purchases/Products.h"

using namespace Engine;
using namespace Theme;

// As laid out here, the popup shows a poster of no season. EventOfferResourceChanger moves and swaps its parts.

namespace {

// The gold plate behind each card is made 20 larger both ways, 960 by 490, so that it shows as a
// rim.
constexpr float packWidth = 940;
constexpr float packHeight = 470;

// The caption starts empty and is handed to IAPPriceText together with the product. The button is
// created with OnPurchaseClicked, which raises the RestorePanel, and is then given `buy`, which
// starts the purchase.
Widget BuyButton(Widget parent, std::string name, const char* product, Handler buy) {
    const Widget button = parent.Button("", Green, &StateEventOffer::OnPurchaseClicked).Named(std::move(name));
    button->Add<PemaroLibs::IAPPriceText>(button.Caption().As<Text>(), product);
    return button.Calling(std::move(buy));
}

Widget Tag(Widget parent, std::string text) {
    const Widget tag = parent.Picture("Icons/Tag", 200).Named("Tag");
    tag.Label(std::move(text), 44).Outlined(Red.dark).Sized(130, 110);
    return tag;
}

// The buy button is a child of the panel, not of the poster, so hiding the poster does not hide
// it. SetState therefore toggles _gButtons[0] separately, and ShowPoster gives it its own height
// for each season.
void LayOutPoster(EventOfferResourceChanger& season, Widget panel) {
    const Widget poster = panel.Picture("Offers/MidnightPoster").At(0, 20);
    season._foreground = poster;
    poster.Rays(560).At(0, 100);
    poster.Picture("Icons/Hint", 220).At(-170, 190).Rotated(20);
    poster.Picture("Icons/Freeze", 210).At(180, 190).Rotated(-12);
    poster.Picture("Items/Coins5", 420).At(0, 66);
    LightEffect::Scatter(poster.Group().At(0, 110), 6, 230);
    season.posterTitle = poster.Ribbon("Holiday Sale", Red, 860).At(0, 540).Caption();
    Tag(poster, "BEST\nDEAL").At(-370, 340).Rotated(14);
    GoodsRow(poster.Well(740, 220).At(0, -272), Bundles::Holiday, 160);
    season._gButtons[0] =
        BuyButton(panel, "BuyPack1", Products::EventOffer01, &StateEventOffer::OnBuyPack1).At(0, -537);
}

/// Part("Contents") is the row of what it holds. Its button is still to be added, by Sell.
Widget ChristmasPack(Widget panel, Hue hue, std::string title, Art picture, const Goods& goods) {
    // The title serves twice, as the group's name here and as the label below, so it may be moved
    // from only at the label.
    const Widget root = panel.Group(title).Sized(packWidth, packHeight).Hidden();
    auto& pack = root->Add<EventOfferPack>();
    root.Plate(packWidth + 20, packHeight + 20, Gold.main);
    const Widget card = root.Card(packWidth, packHeight, hue);
    pack.ActivePart = card;
    card.Rays(400, Cream).At(-295, -10);
    card.Picture(std::move(picture), 310).At(-295, -16);
    card.Label(std::move(title), 62).Outlined(hue.dark).Sized(560, 80).At(160, 170);
    GoodsRow(card.Plate(570, 180, Cream).At(160, 30), goods, 122).Named("Contents");
    root.Picture("Offers/SnowCap").Pinned(Align::Top, 0, -2);

    // Light enough to let the player see what is still to come.
    const Widget done = root.Group().Fadeable(0.4f).Hidden();
    pack.DonePart = done;
    pack.ImageDone1 = done.Plate(packWidth + 20, packHeight + 20, Ink);
    pack.ImageCheck = done.Picture("Icons/Tick", 220).At(160, -130);
    const Widget lock = root.Picture("Icons/Lock", 170).At(-295, -120).Hidden();
    // Both handles point at one widget: SetLocked switches the object on and off, while ResetUI
    // restores the image's alpha.
    pack.LockPart = lock;
    pack.ImageLock = lock;
    return root;
}

// The button hangs on the pack's root rather than on its card, so EventOfferPack can switch it
// apart from the other parts. This must run before the pack's first Show, since SetLocked reaches
// for the Button through PurchaseButton.
Widget Sell(Widget pack, std::string name, const char* product, Handler buy) {
    const Widget button = BuyButton(pack, std::move(name), product, std::move(buy)).Sized(420, 140).At(160, -146);
    pack.As<EventOfferPack>().PurchaseButton = button;
    return button;
}

void LayOutChristmas(StateEventOffer& offer, EventOfferResourceChanger& season, Widget panel) {
    const Widget first =
        ChristmasPack(panel, Blue, "Christmas Gift", "Icons/GiftChristmas", Bundles::Christmas1).At(0, 232);
    const Widget firstButton = Sell(first, "BuyPack2", Products::EventOffer02, &StateEventOffer::OnBuyPack2);
    // This is the same caption that BuyButton gave to IAPPriceText. UpdateDiscountText writes to
    // it again each time the popup opens.
    offer.discoutText = firstButton.Caption();
    offer.RtBadgeBasic = Tag(first, "STEP\n1").At(-410, 200);

    // No position is given here, because ShowChristmasPacks sets it: lower while the first pack is
    // shown, near the middle once this one stands alone.
    const Widget second = ChristmasPack(panel, Red, "Santa's Treasure", "Items/ToyBoxOpen", Bundles::Christmas2);
    // Finds the goods row by the name that ChristmasPack gave it, so the two strings must stay
    // equal.
    second.Part("Contents").Amount("Items/ToyBoxOpen", "Toys", 122);
    const Widget secondButton = Sell(second, "BuyPack3", Products::EventOffer03, &StateEventOffer::OnBuyPack3);
    offer.RtBadgeSanta = Tag(second, "NEW\nTOYS").At(-410, 200);
    // The order counts: SetState hides index 0 once the first pack is bought, and
    // ShowChristmasPacks locks or unlocks index 1.
    season._packs = {first, second};
    season._gButtons[1] = firstButton;
    season._gButtons[2] = secondButton;

    const Widget title = panel.Group("Title").Hidden();
    title.Ribbon("Merry Christmas", Red, 900).At(0, 44);
    offer.RtTitle = title;
    const Widget mascot = panel.Picture("Items/Mascot", 360).At(250, -730).Hidden();
    season._decorativeComponents = {title, mascot};

    const Widget lights = panel.Group("Lights").Hidden();
    LightEffect::Scatter(lights, 10, 520);
    offer._lightDecor = lights;
}

// The text must stay a direct child of the timer group, since StyleTimer moves the text's parent.
// The plate's -35 cancels the group's 35, which keeps the plate centred in the panel while the
// text sits to the right of its clock.
void LayOutTimer(StateEventOffer& offer, EventOfferResourceChanger& season, Widget panel) {
    const Widget timer = panel.Group("Timer").At(35, 408);
    const Widget plate = timer.Plate(380, 74, Ink).At(-35, 0);
    plate.Picture("Icons/Clock", 96).Pinned(Align::Left, 28, 4);
    season.timerPlate = plate;
    season._textTimer = offer.TimeLeft = timer.Note("", 40).Tinted(White).FixedDigits();
}

}  // namespace

void LayOutEventOffer(Object& root) {
    auto& offer = root.Add<StateEventOffer>();
    auto& season = root.Add<EventOfferResourceChanger>();
    const Widget panel = offer.LayOutScreen(Layer::Popup);
    season._background = Widget(root).Backdrop("Offers/MidnightBackdrop").Behind();
    season._light = panel.Picture("Effects/Rays", 1900).Tinted(Cream.WithAlpha(0.5f)).At(0, 240);

    LayOutPoster(season, panel);
    LayOutChristmas(offer, season, panel);
    LayOutTimer(offer, season, panel);
    offer.CoinQuanlity = CoinPart::LayOut(panel).Pinned(Align::TopLeft, 230, -92);
    // Fadeable is needed here, as AnimateEntry requires a CanvasGroup on this button to fade it in
    // late.
    offer.BtnClose = panel.CloseButton(&StateEventOffer::OnCloseClicked).Pinned(Align::TopRight, -96, -96).Fadeable();
}
