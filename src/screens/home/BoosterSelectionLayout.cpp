/*
 * Builds the popup that comes before a level and wires its taps to StateBoosterSelection.
 * BoosterSwitch stacks all the looks of one booster in the same tile and returns their handles as
 * Faces; the state then decides by stock, pick and level which of them show. Later widgets cover
 * earlier ones, so the order of creation in a tile matters.
 */
#include "level/states/StateManager.h"
#include "screens/common/LightEffect.h"
#include "screens/home/StateBoosterSelection.h"

using namespace Engine;
using namespace Theme;

namespace {

constexpr float tileSize = 270;

struct BoosterLook {
    std::string name;
    std::string title;
    Art icon;
    int firstLevel;
};

Widget LockedTile(Widget slot, const BoosterLook& look) {
    const Widget tile = slot.Card(tileSize, tileSize, Grey);
    tile.Picture(look.icon, 190).Tinted(Ink.WithAlpha(0.25f)).At(0, 14);
    tile.Picture("Icons/Lock", 130).At(0, 30);
    // firstLevel is an index from 0 and players count from 1: index 14 reads "Level 15".
    tile.Label(fmt::format("Level {}", look.firstLevel + 1), 46).At(0, -86);
    return tile;
}

StateBoosterSelection::Faces BoosterSwitch(Widget row, const BoosterLook& look, Handler handler) {
    const Widget column = row.Column(14);
    const Widget slot = column.Group().Sized(tileSize, tileSize);
    column.Note(look.title, 46);

    // The tap area and the locked tile are siblings in the slot, so either can be hidden without
    // the other. The title stands outside the slot and stays readable on a locked booster.
    const Widget button = slot.Tappable(look.name, tileSize, tileSize, std::move(handler));
    const Widget face = button.Part("Face");
    const Widget resting = face.Card(tileSize, tileSize, Blue);
    const Widget picked = face.Card(tileSize, tileSize, Green);
    picked.Rays(tileSize, White);
    picked.Picture("Icons/Tick", 110).Pinned(Align::BottomRight, -14, 20);
    // Comes after both cards, so that one icon serves the resting and the picked look.
    face.Picture(look.icon, 190).Named("Icon");

    const Widget stock = face.Badge("", Orange, 92).Pinned(Align::TopRight, -14, -14);
    // It covers the count, which keeps its last text when the stock runs out.
    const Widget buy = face.Card(tileSize, tileSize);
    buy.Picture(look.icon, 190);
    buy.Badge("", Green, 96).Pinned(Align::TopRight, -14, -14).Picture("Glyphs/Plus", 60).At(0, 3);

    return {.LockedPart = LockedTile(slot, look),
            .UnlockedPart = button,
            .Quantity = stock.Caption(),
            .ActivePart = picked,
            .DisactivePart = resting,
            .OutOfStockPart = buy};
}

}  // namespace

void LayOutBoosterSelection(Object& root) {
    using Selection = StateBoosterSelection;
    auto& selection = root.Add<Selection>();
    StateManager::I().StateBoosterSelection = selection;
    const Popup popup = selection.LayOutPopup("", {.hue = Orange});
    // Created empty: OnEnter writes the level number into it each time the popup opens.
    selection.LevelText = popup.Title();
    selection.ButtonClose = popup.CloseButton(&Selection::OnCloseClicked);

    const Widget stage = popup.Group("Stage").Sized(700, 340);
    stage.Rays(520);
    stage.Picture("Items/ToyBoxOpen", 380).At(70, 0);
    stage.Picture("Items/Mascot", 290).At(-190, -36);
    LightEffect::Scatter(stage, 4, 190, 70);

    const Widget well = popup.Well(760, 490);
    well.Note("Select boosters", 52).Pinned(Align::Top, 0, -56);
    const Widget row = well.Row(70).At(0, -54);
    selection.Magnet = BoosterSwitch(row, {"Magnet", "Magnet", "Icons/Magnet", Selection::firstMagnetLevel},
                                     &Selection::OnMagnetClicked);
    selection.ExtraTime =
        BoosterSwitch(row, {"TimeBooster", "Extra Time", "Icons/ExtraTime", Selection::firstTimeLevel},
                      &Selection::OnTimeBoosterClicked);

    selection.ButtonPlay = popup.Button("Play", Green, &Selection::OnPlayClicked).WithIcon("Glyphs/Play");
}
