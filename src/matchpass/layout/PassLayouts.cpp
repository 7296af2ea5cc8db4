/*
 * Builds the pass's screens in code and registers them as templates, to be made by path when they
 * are needed. A layout function adds the screen's component to the root, builds the widgets under
 * it and stores the parts that change later in the component's handles; texts left empty here are
 * filled at run time. RegisterPassTemplates ties each themed layout to the look of its theme,
 * while the popup root, the reward tile and the touch blocker are shared by the themes.
 * AddPassEvent is different: it builds the event and its home button at once, in the given column.
 * Both functions need the same folder, since the event finds its templates by it.
 */
#include "matchpass/layout/PassLayouts.h"

#include "engine/ui/ScrollView.h"
#include "events/hosts/GameEventIAPButton.h"
#include "matchpass/bridges/MissionPassDelegates.h"
#include "matchpass/bridges/MissionPassGameEventDelegates.h"
#include "matchpass/home/MissionPassButton.h"
#include "matchpass/layout/PassLook.h"
#include "matchpass/panels/MissionPassMessage.h"
#include "matchpass/panels/MissionPassPanelInfo.h"
#include "matchpass/panels/MissionPassPanelShop.h"
#include "matchpass/panels/MissionPassPopup.h"
#include "matchpass/popup/MissionPassEventPopup.h"
#include "matchpass/views/MissionPassBonusBank.h"
#include "matchpass/views/MissionPassProgressView.h"
#include "matchpass/views/MissionPassScrollView.h"
#include "theme/Popup.h"

namespace MetaLayer::MissionPass {

using namespace Engine;
using namespace Theme;

namespace {

/// The store's product of the premium pass.
constexpr char passProduct[] = "SeasonPass";
// The base of the pass's own stack: the main popup sits at +0, the shop, info and locked panels at
// +10, the touch blocker at +30 and the message bubble at +40. A new panel has to fit into this
// order, or the blocker no longer covers it.
constexpr int passLayer = Layer::Popup;
// Used twice, as the height of the header band and as the top edge of the stage list in
// LayOutMain, so that the list starts where the header ends. The footer's height works the same
// way at the bottom.
constexpr float headerHeight = 600;
constexpr float footerHeight = 300;

// The bubble is a child of the pointer, so moving the pointer carries the text and the items
// along. The message has a canvas of its own, which keeps it above the panels it points into.
void LayOutMessage(Object& root) {
    const Widget layer = Widget(root).Canvas("PassMessage", passLayer + 40);
    auto& message = layer->Add<MissionPassMessage>();
    const Widget arrow = layer.Group("Pointer").Sized(60, 40);
    arrow.Picture("Icons/Pointer", 56).Rotated(180);
    const Widget body = arrow.Card(560, 190).Named("Bubble");
    message._textMessage = body.Note("", 40).Sized(500, 150);
    message._textMessage->markup = true;
    const Widget items = body.Row(10);
    for (int i = 0; i < 4; ++i) {
        const Widget item = items.Group("Item").Sized(120, 150);
        message._items.push_back(
            {item.Picture("Icons/Coin", 90).At(0, 22), item.Label("", 38).Outlined(Ink).Sized(120, 50).At(0, -48)});
    }
    message._rectTransformArrow = arrow;
    message._rectTransformBackground = body;
    // The pointer is turned over above the middle, which turns the body's offsets with it.
    message._bottomLeftPosition = {200, 120};
    message._bottomRightPosition = {-200, 120};
    // With the pointer turned by 180 degrees, {-200, 120} lands at {200, -120}: the bubble hangs
    // below the pointer but still leans to the right, as at the bottom left. That is why the signs
    // of x are swapped between the top and bottom pairs.
    message._topLeftPosition = {-200, 120};
    message._topRightPosition = {200, 120};
}

void LayOutPopup(Object& root) {
    root.name = "MissionPass";
    root.Add<Canvas>(passLayer);
    auto& popup = root.Add<MissionPassEventPopup>();
    root.Add<MissionPassDelegates>().missionPassEventPopup = popup;
    LayOutMessage(root);
}

void LayOutHeader(MissionPassPopup& main, Widget screen, const PassLook& look) {
    const Widget header = screen.Group("Header").Band(Align::Top, headerHeight);
    header.Ribbon(look.title, look.hue, 860).Pinned(Align::Top, 0, -150);
    header.CloseButton(&MissionPassPopup::OnCloseClicked).Pinned(Align::TopRight, -90, -110);
    header.IconButton("Info", Blue, &MissionPassPopup::OnInfoClicked).Pinned(Align::TopLeft, 90, -110);
    // Digits of one width keep the countdown from shifting sideways as it changes.
    main.textTimeLeft = header.Pill("Icons/Clock", "", 330).Pinned(Align::Top, 0, -265).Caption().FixedDigits();

    const Widget card = header.Card(980, 200).Pinned(Align::Top, 0, -410);
    auto& progress = card->Add<MissionPassProgressView>();
    const Widget badge = card.Badge("", look.hue, 130).At(-390, 4);
    progress._panelCurrentCheckPointNuber = badge;
    progress._textCurrentCheckPoint = badge.Caption();
    card.Note("Win levels to reach the next stage", 38).Aligned(Align::Left).Sized(700, 50).At(70, 50);
    const Widget bar = card.Bar(700, 72, look.hue).At(70, -28);
    progress._imageProgress = bar.Part("Fill");
    progress._textProgress = bar.Caption();
    // Placed exactly over the stage badge and hidden until the progress view plays it; if the
    // badge moves, this has to move with it.
    const Widget sparkle = card.Picture("Effects/Sparkle", 170).At(-390, 4).Hidden();
    progress._particle = sparkle;
    main.missionPassProgressView = progress;

    // The track titles belong to the header and not to the scrolling list, so they stay in place
    // while the stages move.
    const Widget tracks = header.Group("Tracks").Sized(980, 80).Pinned(Align::Bottom, 0, 40);
    tracks.Card(360, 76, look.hue).At(-300, 0).Label("FREE", 46).Outlined(look.hue.dark);
    const Widget premium = tracks.Card(360, 76, look.premium).At(300, 0);
    premium.Picture("Icons/Crown", 64).At(-110, 4);
    premium.Label("PASS", 46).Outlined(look.premium.dark).At(30, 0);
}

// Lays two faces on the same spot, and MissionPassButtonActive::UpdateUI shows one of them. The
// first face is the button itself, so hiding it for an active pass also takes away what can be
// tapped. The second starts hidden, which leaves the invitation showing until the first update.
void LayOutFooter(MissionPassPopup& main, Widget screen, const PassLook& look) {
    const Widget footer = screen.Group("Footer").Band(Align::Bottom, footerHeight);
    auto& active = footer->Add<MissionPassButtonActive>();
    const Widget button = footer.Button("Activate Pass", look.premium, &MissionPassButtonActive::OnButtonActiveClicked)
                              .Named("Activate")
                              .WithIcon("Icons/Crown")
                              .Sized(700, 180)
                              .At(0, 20);
    active.buttonActivate = button;
    active.grayScaleButton = button->Add<SupportLib::GrayScaleButton>();
    active.lockMark = button.Picture("Icons/Lock", 96).Pinned(Align::TopRight, -20, -20).Hidden();
    active.spritesActivate[0] = button;
    const Widget owned = footer.Card(700, 150, Green).At(0, 20).Hidden();
    owned.Picture("Icons/Tick", 90).At(-230, 4);
    owned.Label("Pass Active!", 64).Outlined(Green.dark).At(50, 0);
    active.spritesActivate[1] = owned;
    main.missionPassButtonActive = active;
}

// The backdrop hangs on the full screen, while header, list and footer go into the safe area, so
// the picture reaches the display's edges and the controls keep clear of cut-outs. The screen
// starts fully transparent and is faded in through canvasGroup.
void LayOutMain(Object& root, const PassLook& look) {
    root.name = "MissionPassMain";
    auto& main = root.Add<MissionPassPopup>();
    const Widget screen = Widget(root).Stretched().Fadeable(0);
    main.canvasGroup = screen;
    main.background = screen.Backdrop(look.backdrop).Behind();
    main.panel = screen;
    const Widget safe = screen.SafeArea();

    LayOutHeader(main, safe, look);
    const Widget view = safe.Group("Stages").Stretched({.top = headerHeight, .bottom = footerHeight});
    const Widget list = view.ScrollingColumn(14).Padded({.top = 30, .bottom = 40});
    auto& scroll = view->Add<MissionPassScrollView>();
    scroll.scrollView = view.As<ScrollView>();
    main.missionPassScrollView = scroll;
    main._transformScrollParent = list;
    // The bank goes into the same column that the popup gets as its scroll parent, so it scrolls
    // with the stages.
    LayOutBonusBank(list, look);
    // Found by name, so the name BonusBank has to stay the same here and in LayOutBonusBank.
    main.missionPassBonusBank = list.Part("BonusBank").As<MissionPassBonusBank>();
    const Widget sparkles = safe.Group("Sparkles").Stretched();
    sparkles.Picture("Effects/Sparkle", 90).Pinned(Align::TopLeft, 200, -60);
    sparkles.Picture("Effects/Sparkle", 70).Pinned(Align::TopRight, -210, -235);
    sparkles.Picture("Effects/Sparkle", 56).Pinned(Align::TopLeft, 150, -260);
    main.particle = sparkles;
    LayOutFooter(main, safe, look);
}

void LayOutShop(Object& root, const PassLook& look) {
    root.name = "PassShop";
    auto& shop = root.Add<MissionPassPanelShop>();
    const Popup popup(root, look.title, {.width = 940, .hue = look.premium, .layer = passLayer + 10});
    popup.CloseButton(&MissionPassPanelShop::OnExit);
    shop.overlay = popup.Background();
    shop.panelMain = popup;
    shop.panel = root;
    // Popup is built on this same root and may have brought a CanvasGroup along, so an existing
    // one is reused.
    shop.canvasGroup = root.GetOrAdd<CanvasGroup>();

    const Widget stage = popup.Group("Stage").Sized(800, 300);
    stage.Rays(520, Gold.main);
    stage.Picture("Items/Chest6Open", 300).At(0, 10);
    popup.Paragraph("Unlock every premium reward of the season, and the Bonus Bank!", 780, 44).Tinted(Cocoa);
    const Widget well = popup.Well(820, 260);
    shop.rectTransformRewardParent = well.Row(18).Sized(800, 230);

    // Has neither a caption nor an action of its own: the purchase component added below gets the
    // product to sell and the caption as its price text.
    const Widget buy = popup.Button("", Green, {}).Named("BuyPass").Sized(520, 170);
    auto& purchase = buy->Add<PMQGameEvent::GameEventIAPButton>();
    // Has to name the same product that AddMissionPass binds, or a payment made here would not
    // activate the pass.
    purchase.ProductId = passProduct;
    purchase.PriceText = buy.Caption();
    // This is the open panel's answer to a purchase. The pass itself is activated by the action
    // bound in AddMissionPass, which does not need the shop.
    shop.Listen(purchase.OnPurchaseSucceeded, [&shop] { shop.OnBoughtPass(); });
    popup.Gap(10);
}

// The coin and the empty label hold the place for the reward's own icon and quantity. It takes no
// look, so one template serves every theme.
void LayOutRewardItem(Object& root) {
    auto& item = root.Add<RewardItem>();
    const Widget tile = Widget(root).Sized(150, 200).Card(150, 200);
    item.imageIcon = tile.Picture("Icons/Coin", 104).At(0, 24);
    item.textQuantity = tile.Label("", 40).Outlined(Ink).Sized(140, 56).At(0, -64);
}

struct InfoStep {
    const char* picture;
    const char* text;
};
// The order here is the order of the cards from top to bottom and also of info.images; a further
// entry adds a card and an image without other changes.
constexpr InfoStep infoSteps[] = {
    {"Icons/Trophy", "Win levels to clear stages"},
    {"Items/ChestFree", "Claim a free reward at each stage"},
    {"Icons/Crown", "Activate the pass for premium rewards"},
    {"Items/Safe", "Then fill the Bonus Bank with more wins"},
};

void LayOutInfo(Object& root, const PassLook& look) {
    root.name = "PassInfo";
    auto& info = root.Add<MissionPassPanelInfo>();
    const Widget overlay = Widget(root).Group("PassInfo").Stretched();
    const Popup popup(*overlay, "How it works", {.width = 940, .hue = look.hue, .layer = passLayer + 10});
    // Its own object carries the dimming, so that switching the overlay off hides the whole panel.
    auto& dim = overlay->Add<Image>(popup.Background().As<Image>().sprite);
    dim.fit = Image::Fit::Stretch;
    // The overlay now does the dimming, and leaving this one on would darken the screen twice.
    popup.Background()->SetActive(false);
    overlay.Solid();
    info.imageOverlay = dim;
    popup.CloseButton(&MissionPassPanelInfo::OnExit);
    for (const InfoStep& step : infoSteps) {
        const Widget card = popup.Card(820, 170);
        card.Picture("Effects/Glow", 190).Tinted(look.hue.main.WithAlpha(0.6f)).At(-310, 0);
        // The step's picture is stored and not the glow behind it, so images holds one entry per
        // step.
        info.images.push_back(card.Picture(step.picture, 130).At(-310, 0));
        card.Paragraph(step.text, 540, 40).Tinted(Cocoa).Aligned(Align::Left).At(90, 0);
    }
    const Widget description = popup.Label("The pass runs all season long!", 50).Outlined(look.hue.dark).Sized(800, 70);
    info.textDescription = description;
    popup.Gap(10);
}

// The mission line is left empty, because how many levels are still needed is known only when the
// panel opens. The rays behind the chest are handed over as _light.
void LayOutNotEnoughLevel(Object& root, const PassLook& look) {
    root.name = "PassLocked";
    auto& locked = root.Add<MissionPassPopupNotEnoughLevel>();
    const Popup popup(root, look.title, {.width = 900, .hue = look.hue, .layer = passLayer + 10});
    locked.canvasGroup = root.GetOrAdd<CanvasGroup>();
    locked.panel = popup;
    locked.background = popup.Background();
    const Widget stage = popup.Group("Stage").Sized(760, 420);
    locked._light = stage.Rays(600, look.hue.main);
    stage.Picture("Items/Chest6", 320).At(0, 10);
    stage.Picture("Icons/Lock", 130).At(120, -110);
    locked._textMission = popup.Label("", 66).Outlined(look.hue.dark).Sized(800, 100);
    popup.Note("Keep winning levels to open the pass!", 42).Sized(780, 60);
    popup.Button("OK", Green, &MissionPassPopupNotEnoughLevel::OnButtonClicked).Named("OK").Sized(420, 160);
}

// A full-screen widget without a picture that catches touches for as long as it is switched on. It
// starts switched off, as otherwise the pass would be blocked from the moment this is made.
void LayOutPreventTouch(Object& root) {
    root.name = "PassBusy";
    root.Add<Canvas>(passLayer + 30);
    Widget(root).Stretched().Solid();
    root.SetActive(false);
}

/// Round, like the other buttons down the home screen's side; the season's decoration is made on top of it.
Handle<Button> LayOutPassButton(Widget slot) {
    // Made without an action; the tap is connected later through
    // MissionPassButton::RegisterButtonAction.
    const Widget button = slot.Tappable("MissionPass", 200, 214, {});
    const Widget face = button.Part("Face");
    // The pictures are stacked from back to front. The dark disc lies 8 lower than the cream one
    // of the same size and shows as a shadow, and the gold disc, 162 across on 184, leaves a cream
    // rim of 11 all round.
    face.Picture("Kit/Disc", 184).Tinted(Ink.WithAlpha(0.3f)).At(0, 10);
    face.Picture("Kit/Disc", 184).Tinted(Cream).At(0, 18);
    face.Picture("Kit/Disc", 162).Tinted(Gold.main).At(0, 18);
    face.Picture("Effects/Glow", 180).Tinted(White.WithAlpha(0.8f)).At(0, 24);
    face.Picture("Icons/Ticket", 140).At(0, 28);
    return button.As<Button>();
}

}  // namespace

// The bridge, the event and the button's component sit on the slot, while the part that is tapped
// is a child of it. MissionPassButton::SetActiveButton hides just that child, so the event keeps
// running and can show the button again. The returned event belongs to the slot and lives as long
// as it does.
MissionPassGameEvent& AddPassEvent(Widget column, const std::string& folder) {
    const Widget slot = column.Group("MissionPassEvent").Sized(200, 214);
    auto& bridge = slot->Add<MissionPassGameEventDelegates>();
    // Puts the bridge ahead of the event in the wake order, so that it is up by the time the event
    // wakes.
    bridge.wakeOrder = -1;
    auto& event = slot->Add<MissionPassGameEvent>();
    event.PrefabFolderPath = event.ConfigFilesFolderPath = folder;
    bridge.missionPassGameEvent = event;

    auto& button = slot->Add<MissionPassButton>();
    button._button = LayOutPassButton(slot);
    // Event and button refer to each other: the button asks the event about gifts and readiness,
    // and the event shows, hides and updates the button.
    button.missionPassGameEvent = event;
    event.missionPassButton = button;
    return event;
}

void RegisterPassTemplates(const std::string& folder) {
    // With the folder MissionPass, GE_Popup becomes MissionPass/GE_Popup_Variant, and the main
    // panel of theme 1 becomes MissionPass/Theme1/MissionPassPanelMain_Variant. Code that loads a
    // template has to build the same path.
    const auto path = [&folder](const std::string& name) { return folder + "/" + name + "_Variant"; };
    Templates::Register(path("GE_Popup"), LayOutPopup);
    Templates::Register(path("MissionPassRewardItem"), LayOutRewardItem);
    Templates::Register(path("MissionPassPanelPreventTouch"), LayOutPreventTouch);
    for (int theme = 0; theme < ShippedThemes; ++theme) {
        const PassLook& look = LookOf(theme);
        const auto themed = [&](const char* name) { return path(fmt::format("Theme{}/{}", theme, name)); };
        // Turns a layout that needs a look into one that takes just the root. The registered
        // closure keeps a reference to the look and runs long after this loop, so LookOf has to
        // return an object that lasts, not one made for the call.
        const auto with = [&look](void (*layOut)(Object&, const PassLook&)) {
            return [&look, layOut](Object& root) { layOut(root, look); };
        };
        Templates::Register(themed("MissionPassPanelMain"), with(LayOutMain));
        Templates::Register(themed("MissionPassPanelShop"), with(LayOutShop));
        Templates::Register(themed("MissionPassPanelInfo"), with(LayOutInfo));
        Templates::Register(themed("MissionPassPanelNotEnoughLevel"), with(LayOutNotEnoughLevel));
        Templates::Register(themed("MissionPassCheckPoint"), with(LayOutCheckPointRow));
        Templates::Register(themed("MissionPassButtonReplaceable"), with(LayOutButtonReplaceable));
    }
}

}  // namespace MetaLayer::MissionPass
