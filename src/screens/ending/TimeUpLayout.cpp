/*
 * Builds the popup shown when a level is lost and hands its widgets to the StateTimeUp component
 * that it adds to the root. LayOutTimeUp first registers the state and stores the frame's sizes,
 * since the popup's height is read from them, then the Add functions hang their widgets on the
 * popup. Alternatives are built together in one place: two causes, two sets of options and two
 * faces of the free coin button. Nothing here picks between them; that is left to the state,
 * through the stored handles.
 */
#include "level/states/StateManager.h"
#include "screens/coins/CoinPart.h"
#include "screens/coins/FreeCoinVideos.h"
#include "screens/ending/StateTimeUp.h"
#include "theme/Flourish.h"

using namespace Engine;
using Theme::Widget;

namespace {

constexpr float innerWidth = 780;
/// The picture and its message, from the top of the frame.
constexpr float stageHeight = 540;
// The y of the stage's centre, so the stage spans 130 to 670 below the frame's top. The card of
// lost stars is pinned at the same y.
constexpr float stageY = -400;

/// One way to lose. Returns the place for its picture.
Widget AddCause(Handle<Object>& part, Widget popup, std::string title, std::string offer) {
    const Widget cause = popup.Group("Cause").Stretched();
    const Widget stage = cause.Group("Stage").Sized(innerWidth, stageHeight).Pinned(Align::Top, 0, stageY);
    stage.Rays(700, Theme::Orange.main).At(0, 40);
    stage.Note(std::move(offer), 48).Pinned(Align::Bottom, 0, 36);
    cause.Ribbon(std::move(title), Theme::Red, 760).Pinned(Align::Top, 0, -20);
    part = cause;
    return stage;
}

void AddCauses(StateTimeUp& timeUp, Widget popup) {
    const Widget clock = AddCause(timeUp.TimeUpPart, popup, "Time's Up!", "Play on with 60 more seconds!");
    Theme::Swaying(clock.Picture("Items/AlarmClock", 440).At(0, 40), 4, 0.35f);
    // The 60 seconds are plain text here and in the offer above, so both must follow if the time
    // granted for a continue changes.
    clock.Amount("Icons/ExtraTime", "+60s", 170).At(260, -70).Rotated(-8);

    const Widget holder = AddCause(timeUp.NoMovePart, popup, "Out of Space!", "Empty the holder and play on!");
    Theme::Swaying(holder.Picture("Items/FullHolder", 660).At(0, 10), 2, 1.2f);
}

/// Covers the picture when it unfolds.
void AddLostStars(StateTimeUp& timeUp, Widget popup) {
    const Widget card = popup.Card(innerWidth, 0, Theme::Blue).Pinned(Align::Top, 0, stageY);
    // The card starts folded, at height 0. The mask clips the label and the pictures to it;
    // without it they would show before the card unfolds.
    card->Add<Mask>();
    card.Label("Give up? You will lose", 58).Outlined(Theme::Blue.dark).At(0, 190);
    card.Picture("Items/MascotSad", 380).At(-160, -60);
    const Widget stars = card.Amount("Icons/Star", "0", 280).At(180, -60);
    timeUp.SadStarparent = card;
    timeUp.SadStarQuantity = stars.Caption();
    timeUp.SadStarParentHeight = stageHeight;
}

/// "Play On" on the left of the button's face; the row that it returns stands on the right.
Widget AddPlayOn(Widget button, Theme::Hue hue) {
    const Widget face = button.Sized(700, 176).Part("Face");
    face.Label("Play On", 70).Outlined(hue.dark).Pivoted(Align::Left).Pinned(Align::Left, 48);
    return face.Plate(300, 112, hue.dark.WithAlpha(0.55f)).Pinned(Align::Right, -174).Row(10);
}

void AddCoinContinue(StateTimeUp& timeUp, Widget part) {
    const Widget cost =
        AddPlayOn(part.Button("", Theme::Green, &StateTimeUp::OnCoinClicked).Named("Coin"), Theme::Green);
    cost.Picture("Icons/Coin", 92);
    // Runs once for each set of options, so the price labels are collected in a list and both can
    // be given the same price.
    timeUp.TextCoinToContinues.push_back(cost.Label("", 64).Sized(160, 90));
}

void AddVideoContinue(StateTimeUp& timeUp, Widget part) {
    const Widget button = part.Button("", Theme::Purple, &StateTimeUp::OnVideoRewardClicked).Named("VideoReward");
    const Widget cost = AddPlayOn(button, Theme::Purple);
    cost.Picture("Glyphs/Video", 88);
    cost.Label("Free", 64);
    timeUp.VideoContinue = button;
}

void AddFreeCoins(StateTimeUp& timeUp, Widget popup) {
    const Widget button = popup.Button("", Theme::Purple, &StateTimeUp::OnVideoClicked).Named("Video");
    const Widget face = button.Sized(540, 150).Pinned(Align::Bottom, 0, 170).Part("Face");
    timeUp.VideoReward = button;

    const Widget active = face.Row(16);
    active.Picture("Glyphs/Video", 88);
    active.Label(fmt::format("Get {}", FreeCoinVideos::reward), 62).Outlined(Theme::Purple.dark);
    active.Picture("Icons/Coin", 88);
    timeUp.ActivePart = active;
    timeUp.VideoCoinCount = face.Badge("", Theme::Red, 76).Pinned(Align::TopRight, -14, -8);

    // InactivePart is the clock alone. The time beside it is a sibling with its own handle, so
    // hiding one leaves the other visible.
    timeUp.InactivePart = face.Picture("Icons/Clock", 92).At(-160, 0);
    timeUp.VideoTimeText = face.Label("", 60).FixedDigits().At(50, 0);
}

void AddOfferwall(StateTimeUp& timeUp, Widget popup) {
    const Widget card = popup.Card(900, 190, Theme::Teal).Pinned(Align::Bottom, 0, -250);
    card.Picture("Icons/Offerwall", 160).Pinned(Align::Left, 110);
    card.Label("Earn free\ngolds!", 56).Sized(340, 150).Outlined(Theme::Teal.dark).At(-70, 0);
    card.Button("Go", Theme::Green, &StateTimeUp::OnOWClicked).Named("OW").Sized(270, 140).Pinned(Align::Right, -170);
    timeUp.panelEarnFreeGolds = card;
}

}  // namespace

void LayOutTimeUp(Object& root) {
    auto& timeUp = root.Add<StateTimeUp>();
    StateManager::I().StateTimeUp = timeUp;
    timeUp.TimeUpPartSizedeltaFull = {900, 1190};
    timeUp.TimeUpPartSizedeltaNotFull = {900, 1160};
    timeUp.FullPos = {0, 40};
    timeUp.NotFullPos = {0, 10};
    // y 90 against 10: the frame moves up by 80 to make room for the offerwall card, which hangs
    // below its bottom edge.
    timeUp.NotFullPosOW = {0, 90};

    const auto popup = timeUp.LayOutPopup("", {.height = timeUp.TimeUpPartSizedeltaFull.y});
    // Each cause brings a title of its own.
    popup.Part("Ribbon").Hidden();
    timeUp.BackgroundRectTransform = popup;
    AddCauses(timeUp, popup);
    AddLostStars(timeUp, popup);

    // Comes to -400 - 270 - 30 = -700, that is 30 below the stage. Both columns have their pivot
    // at the top, so they grow down from there.
    constexpr float optionsY = stageY - stageHeight / 2 - 30;
    const Widget twoOptions = popup.Column().Pivoted(Align::Top).Pinned(Align::Top, 0, optionsY);
    AddCoinContinue(timeUp, twoOptions);
    AddVideoContinue(timeUp, twoOptions);
    timeUp.FreePart = twoOptions;
    const Widget oneOption = popup.Column().Pivoted(Align::Top).Pinned(Align::Top, 0, optionsY);
    AddCoinContinue(timeUp, oneOption);
    timeUp.CoinPart = oneOption;
    // Two options of 176 each reach at least 1052 below the top, while this button begins near 945
    // in the full frame, so it has room only beside the single option.
    AddFreeCoins(timeUp, popup);
    AddOfferwall(timeUp, popup);

    timeUp.NoThanksCanvasgroup =
        popup.TextButton("No Thanks", &StateTimeUp::OnNoThanksClicked).Pinned(Align::Bottom, 0, -70).Fadeable();
    // Between the level's top bar and the ribbon, as on the booster shops.
    timeUp.Balance = CoinPart::LayOut(popup).Pinned(Align::Top, 0, 110);
}
