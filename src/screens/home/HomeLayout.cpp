/*
 * Builds the home screen and fills the handles of its StateHome. LayOutHome makes one panel and
 * passes it, or a side column of it, to the functions for the top, the offers, the extras and the
 * bottom row; the scenery goes on the root instead. Medallion and Chest are the shared building
 * blocks. Texts left empty here, such as the level number, are filled in later.
 */
#include "level/board/GameManager.h"
#include "level/states/StateManager.h"
#include "screens/coins/CoinPart.h"
#include "screens/common/LightEffect.h"
#include "screens/home/HomeChest.h"
#include "screens/home/StateHome.h"
#include "services/purchases/IAPButton.h"

using namespace Engine;
using namespace Theme;

namespace {

/// Kept free at the bottom for the ad banner.
constexpr float bannerRoom = 200;
// A medallion's plate is 232 wide, so a column centred 126 from the edge keeps 10 free beside it.
constexpr float sideMargin = 126;
// The chest row is centred at -270 and 180 high, so it ends at -360 and the columns start 40 below
// it.
constexpr float sideTop = -400;

/// A round medallion with a picture, Icon(), over a plate with a Caption().
Widget Medallion(Widget parent, std::string name, Art icon, std::string caption, Hue hue, Handler handler) {
    const Widget button = parent.Tappable(std::move(name), 200, 214, std::move(handler));
    const Widget face = button.Part("Face");
    // Three discs make the medallion: a shadow 8 lower, a cream one, and a coloured one 22
    // smaller, which leaves a cream rim of 11.
    face.Picture("Kit/Disc", 184).Tinted(Ink.WithAlpha(0.3f)).At(0, 10);
    face.Picture("Kit/Disc", 184).Tinted(Cream).At(0, 18);
    face.Picture("Kit/Disc", 162).Tinted(hue.main).At(0, 18);
    face.Picture("Effects/Glow", 180).Tinted(White.WithAlpha(0.8f)).At(0, 24);
    face.Picture(std::move(icon), 148).Named("Icon").At(0, 28);
    // The plate's ends are round, so a caption keeps clear of them and shrinks instead.
    const Widget plate = face.Card(232, 62, hue).At(0, -72);
    plate.Label(std::move(caption), 36).Named("Caption").Outlined(hue.dark).Stretched({22, 2, 22, 4});
    return button;
}

Widget Chest(Widget parent, const std::string& name, std::string title, Hue hue, Handler handler) {
    const Widget button = parent.Tappable(name, 490, 180, std::move(handler));
    const Widget face = button.Part("Face");
    auto& chest = button->Add<HomeChest>();
    chest.ButtonChest = button;

    // The waiting and the ready card share one size and place, and HomeChest::ShowReady shows one
    // of them. The bar and the chest picture are added to the face later, so they stay visible
    // over either.
    const Widget waiting = face.Card(430, 156).At(30, 0);
    waiting.Note(std::move(title), 40).At(54, 38);
    chest.IncompletePart = waiting;

    const Widget ready = face.Card(430, 156, Green).At(30, 0);
    ready.Rays(330).At(-190, 6);
    ready.Label("OPEN!", 46).Outlined(Green.dark).At(54, 38);
    ready.Picture("Icons/Alert", 64).Pinned(Align::TopRight, -14, -8);
    chest.CompletePart = ready;

    const Widget bar = face.Bar(280, 60, hue).At(84, -24);
    chest.ImageProgress = bar.Part("Fill");
    chest.TextProgress = bar.Caption();
    // The name also chooses the picture: "LevelChest" takes "Items/LevelChest".
    chest.ChestImage = face.Picture("Items/" + name, 210).At(-160, 8);
    return button;
}

void LayOutScenery(StateHome& home, Widget screen) {
    home.PlaneBgr = screen.Backdrop("Scenes/Home").Behind();
    home.PlaneBgrEvent = screen.Backdrop("Scenes/HomeWinter").Behind().Hidden();
}

void LayOutTop(StateHome& home, Widget panel) {
    const Widget logo = panel.Picture("Logo", 620).Pinned({0.5f, 0.7f});
    const Widget decor = logo.Group("EventDecor").Hidden();
    LightEffect::Scatter(decor, 7, 280);
    decor.Picture("Effects/Snowflake", 100).At(-220, 130).Rotated(15);
    decor.Picture("Effects/Snowflake", 76).At(230, 140).Rotated(-20);
    home.EventDecor = decor;

    home.CoinQuanlity = CoinPart::LayOut(panel).Pinned(Align::TopLeft, 230, -92);
    const Widget corner = panel.Group("TopRight").Pinned(Align::TopRight, -100, -92);
    home.TRButton = corner;
    // Fadeable on its own, since StateHome fades the gear apart from the rest of the panel.
    home.ImageSetting =
        corner.IconButton("Gear", Blue, &StateHome::OnSettingClicked).Named("Setting").Sized(124, 136).Fadeable();

    const Widget chests = panel.Row(36).Pinned(Align::Top, 0, -270);
    home.LevelChest = Chest(chests, "LevelChest", "Level Chest", Orange, &StateHome::OnLevelChestClicked);
    home.StarChest = Chest(chests, "StarChest", "Star Chest", Blue, &StateHome::OnStarChestClicked);
}

void LayOutOffers(StateHome& home, Widget column) {
    const Widget special = Medallion(column, "Special", "Icons/GiftRed", "", Purple, &StateHome::OnSpecialClicked);
    home.ButtonSpecialOffer = special;
    home.PrizeBox = special.Icon();
    home.TimeLeft = special.Caption().FixedDigits();
    home.RedPrizeBox = Sprite("Icons/GiftRed");
    home.BluePrizeBox = Sprite("Icons/GiftBlue");

    const Widget event = Medallion(column, "Event", "Icons/GiftChristmas", "", Red, &StateHome::OnEventClicked);
    home.ButtonEventOffer = event;
    home.TimeLeftEventOffer = event.Caption().FixedDigits();

    const Widget piggy =
        Medallion(column, "PiggyBank", "Items/PiggyBank", "Piggy Bank", Teal, &StateHome::OnPiggyBankClicked);
    home.ButtonPiggyBank = piggy;
    // The state wobbles this icon alone, so the disc and the plate keep still.
    home.PiggyBank = piggy.Icon().Sized(170, 170);

    home.EventButtons = column.Column(22).Named("EventButtons");
}

void LayOutExtras(StateHome& home, Widget column) {
    const Widget noAds = Medallion(column, "NoAds", "Icons/NoAds", "No Ads", Blue, &StateHome::OnNoAdsClicked)
                             .Calling(&StateHome::OnClickRemoveAdHome);
    home.ButtonNoAds = PemaroLibs::IAPButton::Bind(noAds, Products::RemoveAdsOnly, &StateHome::OnNoAdsBought);

    // A column of its own, so that one handle shows or hides both medallions.
    const Widget offerwall = column.Column(22);
    Medallion(offerwall, "OW", "Icons/Offerwall", "Free Coins", Green, &StateHome::OnOWClicked);
    Medallion(offerwall, "DirectVideo", "Glyphs/Video", "Video", Purple, &StateHome::OnDirectVideoClicked)
        .Icon()
        .Sized(116, 116);
    home.ButtonOfferwall = offerwall;
}

void LayOutBottom(StateHome& home, Widget panel) {
    // Centred 340 above the bottom edge. The Play group is 220 high, so it ends at 230, 30 above
    // the room for the banner.
    const Widget row = panel.Row(34).Pinned(Align::Bottom, 0, bannerRoom + 140);
    Medallion(row, "Shop", "Icons/Shop", "Shop", Orange, &StateHome::OnShopClicked);
    // Created between the two medallions because a row places its children in order; its ribbon
    // and button follow below.
    const Widget play = row.Group().Sized(580, 220);
    Medallion(row, "Leaderboard", "Icons/Trophy", "Ranking", Blue, &StateHome::OnLeaderboardClicked);

    home.TextLevel = play.Ribbon("", Orange, 620).At(0, 190).Scaled(0.86f).Caption();
    home.ButtonPlay = play.Button("Play", Green, &StateHome::OnPlayClicked).WithIcon("Glyphs/Play").Sized(580, 220);
}

}  // namespace

void LayOutHome(Object& root) {
    auto& home = root.Add<StateHome>();
    StateManager::I().StateHome = home;
    const Widget panel = home.LayOutScreen(Layer::Screen);
    // The board's object holders must exist before this runs, as front() needs a filled list.
    // OnEnter hides their parent and OnExit shows it again.
    home.BlockHolder = GameManager::I().ObjectHolders.front()->Parent();
    LayOutScenery(home, root);
    LayOutTop(home, panel);
    LayOutOffers(home, panel.Column(22).Pinned(Align::TopLeft, sideMargin, sideTop).Pivoted(Align::Top));
    LayOutExtras(home, panel.Column(22).Pinned(Align::TopRight, -sideMargin, sideTop).Pivoted(Align::Top));
    LayOutBottom(home, panel);
}
