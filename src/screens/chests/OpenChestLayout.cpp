/*
 * Builds the two chest popups, one for level and star chests and one for the offerwall's coins,
 * from shared pieces: a chest before rays of light, a reward panel, and badges with an icon and a
 * label. Each layout function adds the state to the root and stores in its fields the widgets that
 * the state changes later. The labels start empty, and the state fills them when it is entered.
 */
#include "screens/chests/StateOpenChest.h"
#include "screens/common/LightEffect.h"

using namespace Engine;
using namespace Theme;

namespace {

constexpr PopupLook celebration{.width = 980, .hue = Purple, .spacing = 40, .framed = false};

/// Returns the chest.
Widget ChestInLight(Widget popup, Art chest) {
    const Widget stage = popup.Group("Stage").Sized(700, 780).Behind().Group().At(0, 60);
    stage.Rays(1250);
    // The pivot at the bottom keeps the chest's base in place while the opening squashes its
    // height. The offset of -330 is half of 660 and makes up for that pivot.
    const Widget picture = stage.Picture(std::move(chest), 660).Pivoted(Align::Bottom).At(0, -330);
    LightEffect::Scatter(stage, 8, 350, 120);
    return picture;
}

Widget RewardPanel(Widget popup) {
    return popup.Row(24).Sized(570, 100).Named("Reward");
}

/// Returns the label.
Widget RewardBadge(Widget panel, Art icon, float width = 240) {
    const Widget badge = panel.Card(width, 250);
    badge.Picture(std::move(icon), 150).At(0, 40);
    return badge.Label("", 72).Sized(width - 30, 90).At(0, -66);
}

}  // namespace

void LayOutOpenChest(Object& root) {
    auto& chest = root.Add<StateOpenChest>();
    // No title yet: one popup serves both kinds of chest, and OnEnter writes the right one.
    const Popup popup = chest.LayOutPopup("", celebration);
    chest.TextTitle = popup.Title();

    chest.LevelChestClose = Sprite("Items/LevelChest");
    chest.LevelChestOpen = Sprite("Items/LevelChestOpen");
    chest.StarChestClose = Sprite("Items/StarChest");
    chest.StarChestOpen = Sprite("Items/StarChestOpen");
    chest.ImageChest = ChestInLight(popup, chest.LevelChestClose);

    const Widget reward = RewardPanel(popup);
    chest.CanvasGroupReward = reward;
    chest.TextCoinQuanlity = RewardBadge(reward, "Icons/Coin");
    chest.TextHintQuanlity = RewardBadge(reward, "Icons/Hint");
    chest.TextFreezeQuanlity = RewardBadge(reward, "Icons/Freeze");

    popup.Gap(50);
    popup.Button("Claim", Green, &StateOpenChest::OnClaimClick);
}

void LayOutOpenChestOfferwall(Object& root) {
    auto& chest = root.Add<StateOpenChestOW>();
    const Popup popup = chest.LayOutPopup("Free Coins", celebration);
    ChestInLight(popup, "Items/ChestFreeOpen");
    chest.TextCoinQuanlity = RewardBadge(RewardPanel(popup), "Icons/Coin", 340);
    popup.Gap(50);
    popup.Button("Claim", Green, &StateOpenChestOW::OnClaimClick);
}
