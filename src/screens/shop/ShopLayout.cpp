/*
 * Builds the shop screen: a table of articles describes what is sold, small builders turn the
 * entries into cards, and the handles go into StateShop, which fills, shows and hides them later.
 * LayOutShop() registers the shop, puts bundles, packs, free coins and footer into one scrolling
 * column, and adds the header last. The amounts on booster bundles and packs start blank, as
 * StateShop::UpdateQuanlityText() writes them. Rows that wait for the More button are listed in
 * DisableOnEnterObjects.
 */
#include "engine/ui/ScrollView.h"
#include "level/states/StateManager.h"
#include "screens/coins/CoinPart.h"
#include "screens/coins/FreeCoinVideos.h"
#include "screens/common/LightEffect.h"
#include "screens/shop/ShopRows.h"
#include "screens/shop/StateShop.h"
#include "services/purchases/IAPButton.h"

using namespace Engine;
using namespace Theme;

namespace {

// The pack tiles are cut from this width too, so changing it resizes them along with the rows.
constexpr float rowWidth = 1000;
constexpr float spacing = 20;
// Sets both the awning's lower edge and the start of the list, which keeps the two together.
constexpr float headerHeight = 250;

/// How a row looks, and what it sells.
struct Article {
    /// Of the row and of its button.
    const char* name;
    // Names the bundle's card as well. It is empty for the packs, whose tiles show a coin count
    // instead.
    const char* title;
    const char* picture;
    Hue hue;
    const char* product;
    // Must deliver what `product` sells. The two are bound to the button as a pair, so a mixed-up
    // entry would charge for one thing and grant another.
    void (StateShop::*onBought)();
};

// clang-format off
constexpr Article beginner    {"SpecialBeginner", "Beginner Bundle",  "Items/Bundle1",    Red,    Products::BeginnerBundle,   &StateShop::OnBoughtBeginner};
constexpr Article specialNoAds{"SpecialNoAds",    "No Ads Special",   "Icons/NoAds",      Red,    Products::RemoveAdsSpecial, &StateShop::OnBoughtSpecialNoAds};
constexpr Article noAds       {"NoAd",            "No Ads",           "Icons/NoAds",      Blue,   Products::RemoveAdsOnly,    &StateShop::OnBoughtNoAds};
constexpr Article master      {"Master",          "Master Bundle",    "Items/Chest3Open", Purple, Products::MasterBundle,     &StateShop::OnBoughtMaster};
constexpr Article super       {"Super",           "Super Bundle",     "Items/Bundle2",    Orange, Products::SuperBundle,      &StateShop::OnBoughtSuper};
constexpr Article mega        {"Mega",            "Mega Bundle",      "Items/Chest4Open", Blue,   Products::MegaBundle,       &StateShop::OnBoughtMega};
constexpr Article giant       {"Giant",           "Giant Bundle",     "Items/Bundle3",    Purple, Products::GiantBundle,      &StateShop::OnBoughtGiant};
constexpr Article legend      {"Legend",          "Legend Bundle", "Items/Chest6Open", Gold,   Products::LegendBundle,     &StateShop::OnBoughtLegendary};
// The order counts: entry i becomes shop.Packs[i], which is filled from Bundles::CoinPacks[i].
// Pack2, at index 1, therefore shows 500 coins.
constexpr Article packs[] = {
    {"Pack1", "", "Items/Coins1", Gold, Products::CoinPack1, &StateShop::OnBoughtPack01},
    {"Pack2", "", "Items/Coins2", Gold, Products::CoinPack2, &StateShop::OnBoughtPack02},
    {"Pack3", "", "Items/Coins3", Gold, Products::CoinPack3, &StateShop::OnBoughtPack03},
    {"Pack4", "", "Items/Coins4", Gold, Products::CoinPack4, &StateShop::OnBoughtPack04},
    {"Pack5", "", "Items/Coins5", Gold, Products::CoinPack5, &StateShop::OnBoughtPack05},
    {"Pack6", "", "Items/Coins6", Gold, Products::CoinPack6, &StateShop::OnBoughtPack06},
};
// clang-format on

Widget PriceButton(Widget row, const Article& article) {
    // NoAdsBundle() finds the button again by this name.
    const Widget button = row.Button("", Green, &StateShop::OnClicked).Named(article.name);
    // The failure handler belongs to ShopRow, so the card needs a ShopBundle or a ShopPack. Both
    // callers add theirs before they come here.
    return PemaroLibs::IAPButton::Bind(button, article.product, article.onBought, &ShopRow::OnPurchaseFail);
}

/// A card with the picture on its left, and the title and the price under Part("Contents").
Widget BundleCard(Widget list, const Article& article) {
    const Widget card = list.Card(rowWidth, 336, article.hue).Named(article.title);
    card->Add<ShopBundle>();
    const Widget showcase = card.Group().At(-345, 4);
    showcase.Picture("Effects/Rays", 330).Tinted(White.WithAlpha(0.75f));
    showcase.Picture("Effects/Glow", 330).Tinted(Cream);
    // The no-ads icon is drawn at 230, the other pictures at 290. Comparing as string_view
    // compares the text rather than the pointers, so both no-ads articles match.
    showcase.Picture(article.picture, article.picture == std::string_view(noAds.picture) ? 230 : 290);

    // Both kinds of bundle look this plate up by name to put their contents on it.
    card.Plate(670, 176, Cream).Named("Contents").At(140, 58);
    card.Label(article.title, 50).Outlined(article.hue.dark).Aligned(Align::Left).Sized(356, 70).At(-8, -94);
    PriceButton(card, article).Sized(284, 122).At(333, -98);
    return card;
}

Widget BoosterBundle(Widget list, const Article& article) {
    const Widget card = BundleCard(list, article);
    const Widget contents = card.Part("Contents").Row(8).At(0, 2);
    // Relies on the ShopBundle that BundleCard() added. All five texts have to be set here,
    // because UpdateUI() writes to each of them without a check.
    auto& bundle = card.As<ShopBundle>();
    bundle.Coin = contents.Amount("Icons/Coin", "", 132).Caption().Tinted(Gold.main);
    contents.Plate(5, 120, Cocoa.WithAlpha(0.2f));
    bundle.Hint = contents.Amount("Icons/Hint", "", 116);
    bundle.Freeze = contents.Amount("Icons/Freeze", "", 116);
    bundle.Magnet = contents.Amount("Icons/Magnet", "", 116);
    bundle.ExtraTime = contents.Amount("Icons/ExtraTime", "", 116);
    return card;
}

// Leaves the bundle's amount texts unset, so UpdateUI() must not be called on these cards;
// UpdateQuanlityText() leaves them out of its table.
Widget NoAdsBundle(Widget list, const Article& article, int coins, Handler onClicked) {
    const Widget card = BundleCard(list, article);
    card.Part(article.name).Calling(std::move(onClicked));
    const Widget contents = card.Part("Contents").Row(24);
    // The special offer passes 200 coins and shows them. The plain one passes 0 and shows the
    // sentence alone.
    if (coins > 0) contents.Amount("Icons/Coin", std::to_string(coins), 132).Caption().Tinted(Gold.main);
    contents.Paragraph("No more banners or ad breaks, forever!", 460, 42);
    return card;
}

Widget WithCountdown(StateShop& shop, Widget card) {
    LightEffect::Scatter(card.Group().At(-345, 14), 3, 110, 70);
    // The text starts blank. Being in TimeLefts is what makes it run, as StateShop::Update()
    // copies the home screen's remaining time into each entry.
    shop.TimeLefts.push_back(card.Pill("Icons/Clock", "", 300).Scaled(0.8f).At(-335, -122));
    return card;
}

void LayOutBundles(StateShop& shop, Widget list) {
    shop.SpecialBeginner = WithCountdown(shop, BoosterBundle(list, beginner));
    shop.SpecialNoAds = WithCountdown(
        shop, NoAdsBundle(list, specialNoAds, Bundles::SpecialNoAds.coins, &StateShop::OnClickRemoveAdSpecialShop));
    shop.Master = BoosterBundle(list, master);
    shop.Super = BoosterBundle(list, super);
    shop.NoAd = NoAdsBundle(list, noAds, 0, &StateShop::OnClickRemoveAdShop);
    shop.Mega = BoosterBundle(list, mega);
    shop.Giant = BoosterBundle(list, giant);
    shop.Legend = BoosterBundle(list, legend);
    // The special rows are missing here because ShowSpecialRows() sets them on each entry, and
    // Master because it stays on the first page. Super is listed, but ShowSpecialRows() brings it
    // back when there is no special offer.
    for (const auto& row : {shop.Super, shop.NoAd, shop.Mega, shop.Giant, shop.Legend})
        shop.DisableOnEnterObjects.emplace_back(row->Owner());
}

void LayOutPacks(StateShop& shop, Widget list) {
    constexpr std::size_t columns = 3;
    const Widget grid = list.Grid(columns, spacing);
    for (std::size_t i = 0; i < std::size(packs); ++i) {
        // Three tiles and the two gaps between them fill a row exactly: (1000 - 20 * 2) / 3 = 320.
        const Widget tile = grid.Card((rowWidth - spacing * (columns - 1)) / columns, 380);
        tile.Picture("Effects/Glow", 300).Tinted(packs[i].hue.main).At(0, 70);
        tile.Picture(packs[i].picture, 200).At(0, 82);
        auto& pack = tile->Add<ShopPack>();
        pack.Coin = tile.Label("", 58).At(0, -20);
        PriceButton(tile, packs[i]).Sized(272, 114).At(0, -114);
        shop.Packs[i] = pack;
        // The first three packs, indices 0 to 2, stay on the first page; indices 3 to 5 wait for
        // More.
        if (i >= columns) shop.DisableOnEnterObjects.push_back(tile);
    }
}

/// A slim row for coins that cost no money. Returns its button.
Widget FreeRow(Widget list, std::string name, Art picture, std::string title, std::string note, Hue hue,
               Handler handler) {
    // Has to use `title` before the label below moves the string away.
    const Widget row = list.Card(rowWidth, 164).Named(title);
    row.Picture("Effects/Glow", 190).Tinted(Gold.main).At(-400, 6);
    row.Picture(std::move(picture), 140).At(-400, 8);
    row.Label(std::move(title), 50).Tinted(Gold.main).Aligned(Align::Left).Sized(470, 66).At(-70, 34);
    row.Note(std::move(note), 36).Aligned(Align::Left).Sized(470, 50).At(-68, -26);
    // The card is this button's parent, which is how LayOutFreeCoins() gets from the button back
    // to the whole row.
    return row.Button("", hue, std::move(handler)).Named(std::move(name)).Sized(284, 118).At(333, 6);
}

void LayOutFreeCoins(StateShop& shop, Widget list) {
    const std::string coins = fmt::format("{} Coins", Bundles::FreeCoins.coins);
    const Widget free =
        FreeRow(list, "PackFree", "Icons/Gift", coins, "Free every 6 hours", Orange, &StateShop::OnFreeClicked);
    shop.FreeReward = free;
    shop.FreeCoinTimeText = free.Caption().FixedDigits();

    const Widget offers = FreeRow(list, "Offerwall", "Icons/Offerwall", "Earn Coins", "Complete offers for coins", Blue,
                                  &StateShop::OnOWClicked);
    offers.Caption().As<Text>().text = "OPEN";
    // Keeps the whole row and not just its button, so that hiding it leaves no empty card behind.
    // OnMoreClicked() shows it only when the offerwall is enabled.
    shop.Offerwall = offers->Parent();
    shop.DisableOnEnterObjects.push_back(shop.Offerwall);

    const Widget video = FreeRow(list, "PackVideo", "Items/Coins1", fmt::format("{} Coins", FreeCoinVideos::reward),
                                 "Watch a short video", Purple, &StateShop::OnVideoClicked);
    shop.VideoReward = video;
    shop.VideoTimeText = video.Caption().FixedDigits();
    shop.VideoImage = video.Part("Face").Picture("Glyphs/Video", 84);
    shop.VideoCoinCount = video.Badge("").Pinned(Align::TopRight, -12, -10);
}

void LayOutFooter(StateShop& shop, Widget list) {
    const Widget footer = list.Group("Footer").Sized(560, 130);
    footer.Button("More offers", Blue, &StateShop::OnMoreClicked).Named("More").WithIcon("Glyphs/Plus").Stretched();
    // These hang below the first page, where only a tall screen has room to show them.
    footer.Picture("Items/Mascot", 400).At(190, -350);
    footer.Picture("Items/Coins6", 340).At(-190, -375);
    // Holds the group rather than the button, so the two pictures disappear together with it once
    // More is clicked.
    shop.ButtonMoreOffers = footer;
}

void LayOutHeader(StateShop& shop, Widget panel) {
    // Pivoted at its bottom and pinned 250 below the top, the awning ends at the header's height
    // however tall the picture is.
    panel.Picture("Scenes/Awning").Pivoted(Align::Bottom).Pinned(Align::Top, 0, -headerHeight).Solid();
    panel.Card(330, 130, Teal).Pinned(Align::Top, 40, -96).Label("Shop", 88).Outlined(Teal.dark).At(0, 6);
    const Widget counter = CoinPart::LayOut(panel).Pinned(Align::TopLeft, 215, -96);
    shop.CoinValue = counter;
    // Stays hidden until DoAnimIncreaseGem() in StateShop plays it from its callback.
    shop.CoinShiny = counter.Icon().Picture("Effects/Sparkle", 130).Hidden()->Add<LightEffectNoLoop>();
    panel.CloseButton(&StateShop::OnCloseClicked).Pinned(Align::TopRight, -96, -96);
}

}  // namespace

void LayOutShop(Object& root) {
    auto& shop = root.Add<StateShop>();
    // Needed before the booster popups are laid out, since they add their coin counters to the
    // shop through StateManager.
    StateManager::I().StateShop = shop;
    const Widget panel = shop.LayOutScreen(Layer::Popup);
    shop.background = Widget(root).Backdrop("Scenes/Shop").Tinted(Color::Hex(0x5A64A0)).Behind();

    // The rows slide in under the awning's scallops.
    constexpr float tuck = 90;
    // The view starts at 250 - 90 = 160. The list's top padding of 90 + 20 = 110 then puts the
    // first row at 270, which is 20 below the awning's edge, while scrolled rows can pass beneath
    // it.
    const Widget view = panel.Group("Rows").Stretched({.top = headerHeight - tuck});
    const Widget list = view.ScrollingColumn(spacing).Padded({.top = tuck + spacing, .bottom = 60});
    shop.Scroll = view;
    LayOutBundles(shop, list);
    LayOutPacks(shop, list);
    LayOutFreeCoins(shop, list);
    LayOutFooter(shop, list);
    // Comes after the rows so that the awning lies over them.
    LayOutHeader(shop, panel);
}
