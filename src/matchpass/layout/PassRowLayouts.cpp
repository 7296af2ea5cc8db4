/*
 * Builds the widget trees of a check point row, the bonus bank and the decoration of the pass
 * button, and wires each tree to the component that drives it. Each function adds the component to
 * an object, creates the parts as children and stores handles to them in the component's fields,
 * so the views need not look parts up by name. Texts that change start empty and are filled in
 * later by those components. Both reward cells of a row come from one template, and the season's
 * colours come from a table read through LookOf.
 */
#include "engine/ui/ParticleImage.h"
#include "matchpass/home/MissionPassButton.h"
#include "matchpass/layout/PassLook.h"
#include "matchpass/views/MissionPassBonusBank.h"
#include "matchpass/views/MissionPassCheckPointWidget.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using namespace Theme;

namespace {

// The sizes depend on each other. A cell centred 300 from the middle and 360 wide spans 120 to
// 480, which stays inside the row's half width of 490 and clear of the 128 wide node, whose edge
// is at 64.
constexpr float rowWidth = 980;
constexpr float rowHeight = 236;
constexpr float cellWidth = 360;
constexpr float cellHeight = 212;
constexpr float cellOffset = 300;

// clang-format off
constexpr PassLook looks[] = {
    {"Meadow Pass",    Teal,   Gold, "Scenes/PassMeadow", Color::Hex(0x5FCB2E)},
    {"Starlight Pass", Purple, Gold, "Scenes/PassNight",  Color::Hex(0x7FD8FF)},
};
// clang-format on

/// A light streak that sweeps across a card, fading in and out within its edges.
Handle<BlinkEffect> AddBlink(Widget card, float width, float height) {
    // The streak starts fully transparent, so nothing shows until the effect raises its alpha. Its
    // path ends 40 inside each edge: on a 360 wide card it runs from -140 to 140.
    const Widget sweep = card.Group("Sweep").Stretched();
    auto& blink = sweep->Add<BlinkEffect>();
    blink._imageLight = sweep.Plate(46, height - 36, White.WithAlpha(0));
    blink._startXPosition = -width / 2 + 40;
    blink._endXPosition = width / 2 - 40;
    return blink;
}

// View must derive from MissionPassRewardView, because the cell is returned as a handle to that
// base and its fields are filled here. The track name also names the cell and its button, "Free"
// giving "ClaimFree", so the two cells of a row stay distinct.
template <class View>
Handle<MissionPassRewardView> LayOutCell(Widget row, const char* track, float x, bool premium, const PassLook& look) {
    const Widget cell = row.Tappable(track, cellWidth, cellHeight, &MissionPassRewardView::OnRewardClicked).At(x, 0);
    auto& view = cell->Add<View>();
    const Widget face = cell.Part("Face");
    const Widget card = premium ? face.Card(cellWidth, cellHeight, look.premium) : face.Card(cellWidth, cellHeight);
    // Only the premium cell gets a streak; the free cell leaves its blinkEffects as they were.
    if (premium) view.blinkEffects.push_back(AddBlink(card, cellWidth, cellHeight));

    // The claim button takes the lower third, so the prize sits above it.
    const Widget single = card.Group("Single").At(0, 26);
    single.Picture("Effects/Glow", 170).Tinted((premium ? Cream : look.hue.main).WithAlpha(0.8f)).At(-62, 0);
    // Within a group raised by 26, this offset puts the icon at (-62, 26) on the card. The claimed
    // tick below uses the same spot directly on the card, so the two must be moved together.
    view.singleRewardIcon = single.Picture("Icons/Coin", 112).At(-62, 0);
    view.singleRewardQuantity =
        single.Label("", 54).Outlined(premium ? look.premium.dark : Ink).Aligned(Align::Left).Sized(150, 70).At(62, 0);
    view.singleReward = single;

    // The chest and the single prize share one position. Both are built for each cell, and the
    // view gets a handle to each group so that it can switch between them.
    const Widget chest = card.Group("Chest").At(0, 26);
    chest.Rays(220, premium ? Cream : look.hue.main);
    view.chestRewardIcon = chest.Picture("Items/ChestFree", 140);
    view.chestReward = chest;

    view.imageXSign = card.Picture("Glyphs/Close", 80).Tinted(Grey.main.WithAlpha(0.6f));
    view.claimedIcon = card.Group("Claimed");
    // The veil is 24 smaller than the card in both directions, which leaves a 12 wide rim of the
    // card uncovered.
    Widget(view.claimedIcon).Plate(cellWidth - 24, cellHeight - 24, Ink.WithAlpha(0.35f));
    // The tick lies on the prize's icon, so that its amount stays readable under the veil.
    Widget(view.claimedIcon).Picture("Icons/Tick", 96).At(-62, 26);
    view.lockIcon = card.Picture("Icons/Lock", 76).Pinned(Align::TopRight, -34, -34);
    view.buttonClaim = card.Button("Claim", Green, &MissionPassRewardView::OnClaimClicked)
                           .Named(std::string("Claim") + track)
                           .Sized(260, 104)
                           .Pinned(Align::Bottom, 0, 16);
    return view;
}

}  // namespace

// An index outside the table is clamped to its nearest end, so the lookup stays within bounds:
// with two looks, -1 gives the first and 5 gives the second.
const PassLook& LookOf(int theme) {
    return looks[std::size_t(std::clamp(theme, 0, int(std::size(looks)) - 1))];
}

// The root itself becomes the row, and the component goes on it rather than on a child. The
// highlight plate is created before the track, node and cells.
void LayOutCheckPointRow(Object& root, const PassLook& look) {
    const Widget row = Widget(root).Sized(rowWidth, rowHeight);
    auto& widget = root.Add<MissionPassCheckPointWidget>();
    widget._rectTransformLineYellow = row.Plate(rowWidth, rowHeight - 8, Gold.main.WithAlpha(0.45f)).Named("Line");

    // The groove and its fill are 24 taller than the row, so they reach 12 past its top and bottom
    // and can meet those of the rows next to it.
    row.Plate(34, rowHeight + 24, Ink.WithAlpha(0.45f));
    const Widget fill = row.Plate(22, rowHeight + 24, look.trackColor);
    auto& track = fill.As<Image>();
    // Vertical fill lets the view show progress by the filled share of the image instead of
    // resizing it.
    track.fill = Image::Fill::Vertical;
    widget._imageCheckPoint = track;

    const Widget node = row.Group("Node").Sized(128, 128);
    node.Picture("Kit/Disc", 128).Tinted(Ink.WithAlpha(0.35f)).At(0, -6);
    node.Picture("Kit/Disc", 124).Tinted(Cream);
    node.Picture("Kit/Disc", 104).Tinted(look.hue.main);
    widget._textCheckPoint = node.Label("", 54).Outlined(look.hue.dark).FixedDigits();
    widget._gameObjectStar = node.Picture("Icons/Star", 84);
    widget._imageTag = node.Picture("Icons/StarEmpty", 52).At(46, -44);
    // The view gets these two sprites by position, so their order, tick before lock, is part of
    // the contract with it.
    widget._spritesTag = {Sprite("Icons/Tick"), Sprite("Icons/Lock")};

    widget._rewardFree = LayOutCell<MissionPassRewardFreeView>(row, "Free", -cellOffset, false, look);
    widget._rewardVIP = LayOutCell<MissionPassRewardVipView>(row, "Pass", cellOffset, true, look);
}

// The block is 420 high and its card 400, which leaves a gap of 10 above and below the card within
// the list.
void LayOutBonusBank(Widget list, const PassLook& look) {
    const Widget block = list.Group("BonusBank").Sized(rowWidth, 420);
    auto& bank = block->Add<MissionPassBonusBank>();
    const Widget card = block.Card(rowWidth, 400);
    bank._blinkEffects.push_back(AddBlink(card, rowWidth, 400));
    card.Rays(360, look.premium.main).At(-330, 30);
    card.Picture("Items/Safe", 250).At(-330, 30);
    bank.transformReward = card.Group("RewardFrom").At(-330, 30);
    card.Label("Bonus Bank", 64).Tinted(look.premium.main).Outlined(look.premium.dark).Pinned(Align::Top, 110, -56);
    bank._imageLock = card.Picture("Icons/Lock", 96).At(-240, -60);

    // The benefit text and the claim group below have the same centre, so they would overlap if
    // both were visible. The bank keeps a handle to each panel for that reason.
    const Widget benefit = card.Group("Benefit").Sized(560, 250).At(140, -50);
    bank._textBenefit = benefit.Paragraph("", 560, 38).Tinted(Cocoa);
    bank._textBenefit->markup = true;
    bank._panelBenefit = benefit;

    const Widget claim = card.Group("Claiming").Sized(580, 280).At(140, -50);
    // Two lines between the title and the bar.
    bank._textMission = claim.Paragraph("", 600, 32).Tinted(Cocoa).At(0, 84);
    bank._textMission->markup = true;
    // The 70 high bar spans -35 to 35. The 110 high button centred at -92 has its top at -37, just
    // under it, so changing either height means moving the button as well.
    const Widget bar = claim.Bar(560, 70, Green).At(0, 0);
    bank._imageProgress = bar.Part("Fill");
    bank._textProgress = bar.Caption();
    const Widget button = claim.Button("Claim", Green, &MissionPassBonusBank::OnClaimClicked)
                              .Named("ClaimBank")
                              .Sized(300, 110)
                              .At(0, -92);
    bank._buttonClaim = button;
    bank._grayScaleButtonClaim = button->Add<SupportLib::GrayScaleButton>();
    bank._panelClaim = claim;
}

void LayOutButtonReplaceable(Object& root, const PassLook& look) {
    auto& decoration = root.Add<MissionPassButtonReplaceable>();
    // The face stretches over the whole root, so pinned parts such as the badge follow the
    // button's real size.
    const Widget face = Widget(root).Stretched();
    decoration.lightEffect = face.Picture("Effects/Rays", 250).Tinted(Gold.main.WithAlpha(0.7f)).At(0, 22).Behind();
    decoration.particleEffect = face.Group("Sparkles");
    Widget(decoration.particleEffect).Picture("Effects/Sparkle", 60).At(-70, 80);
    Widget(decoration.particleEffect).Picture("Effects/Sparkle", 44).At(78, 56);
    // The plate under the button wears the season's colour.
    const Widget plate = face.Card(204, 62, look.hue).At(0, -72);
    decoration.textTimeLeft = plate.Label("", 34).Outlined(look.hue.dark).FixedDigits().Stretched({12, 2, 12, 4});
    decoration.rtRedDotButtonMissionPass = face.Badge("!", Red, 64).Pinned(Align::TopRight, -22, -14);
}

}  // namespace MetaLayer::MissionPass
