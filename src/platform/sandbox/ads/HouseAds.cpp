/*
 * Draws the house ads, full screen or as a banner, from a fixed table. ShowFullScreen lays the
 * poster and the countdown over a Sheet; the countdown's end uncovers the close button and gives
 * the back key its use. Each way out closes the sheet first and then reports whether the ad was
 * watched to the end.
 */
#include "platform/sandbox/ads/HouseAds.h"

#include "engine/system/Screen.h"
#include "platform/sandbox/Sheet.h"

namespace Platform {

using namespace Engine;
using namespace Theme;

namespace {

constexpr HouseAd houseAds[] = {
    {"Rise and shine!", "The clock that wakes a dormouse", "Items/AlarmClock", "Scenes/Home", Teal, 0.012},
    {"Tidy in no time!", "A toy box with room for it all", "Items/ToyBoxOpen", "Scenes/Shop", Purple, 0.018},
    {"Save for winter!", "Every squirrel needs a piggy bank", "Items/PiggyBankFull", "Scenes/HomeWinter", Blue, 0.009},
};

constexpr float interstitialSeconds = 2;
constexpr float rewardedSeconds = 4;
/// In density-independent units.
constexpr float bannerHeight = 50;

void AddSparkles(Widget stage) {
    // In each entry x and y place the star and z is its size, which also sets its pace: size 120
    // takes 0.5 s for one way of the pulse, size 80 takes 0.75 s.
    constexpr Vec3 sparkles[] = {{-380, 250, 110}, {370, 300, 80}, {410, -170, 120}, {-340, -260, 70}};
    for (const Vec3 sparkle : sparkles) {
        const Widget star = stage.Picture("Effects/Sparkle", sparkle.z).At(sparkle.x, sparkle.y);
        // Real time keeps the stars moving while the sheet pauses the game; the other tweens of
        // the ad need it too.
        Tweens::Scale(*star, 0.4f, 60 / sparkle.z).RealTime().Looped(Tween::Forever, Tween::Loop::Yoyo);
    }
}

void LayOutPoster(Widget screen, const HouseAd& ad, const Action& onClick) {
    constexpr float swayDegrees = 5;
    constexpr float swaySeconds = 0.9f;

    const Widget stage = screen.Group().At(0, 110);
    stage.Rays(1250, White);
    // Starts at -5 degrees, so that the tween to 5 and back sways evenly about upright.
    const Widget product = stage.Picture(ad.picture, 640).Rotated(-swayDegrees);
    Tweens::LocalRotate(*product, {0, 0, swayDegrees}, swaySeconds)
        .RealTime()
        .Eased(Ease::InOutSine)
        .Looped(Tween::Forever, Tween::Loop::Yoyo);
    AddSparkles(stage);
    screen.Ribbon(ad.headline, ad.hue, 960).At(0, 580);

    const Widget card = screen.Card(920, 250).At(0, -400);
    const Handle<Text> pitch = card.Note(ad.pitch, 54).Sized(840, 90).At(0, 44);
    const auto learnMore = [pitch, onClick] {
        pitch->text = "Alas, only squirrels can buy it";
        onClick();
    };
    card.Button("Learn more", Green, learnMore).Sized(520, 152).At(0, -110);
}

void LayOutCountdown(Sheet& sheet, Widget screen, const FullScreenAd& showing) {
    // `onClosed` is copied, since `showing` ends with ShowFullScreen; the sheet is held by
    // reference and lives until this closes it.
    const auto close = [&sheet, onClosed = showing.onClosed](bool watchedToEnd) {
        sheet.Close();
        onClosed(watchedToEnd);
    };
    const Action finish = [close] { close(true); };
    const Widget closeButton = screen.IconButton("Close", Red, finish).Pinned(Align::TopRight, -110, -110).Hidden();
    const Widget counter = screen.Badge("", Grey, 120).Pinned(Align::TopRight, -110, -110);
    const Widget bar = screen.Bar(860, 84, Gold).Pinned(Align::Bottom, 0, 170);
    const Handle<Text> caption = bar.Caption();
    const Widget skip = screen.TextButton("Skip reward", [close] { close(false); }).Named("Decline");
    // An interstitial has no reward to skip, so it cannot be left before the countdown ends.
    skip.Pinned(Align::Bottom, 0, 270)->SetActive(showing.isRewarded);
    caption->text = showing.isRewarded ? "Watch to the end for your reward" : "Back to the game in a moment";

    const float seconds = showing.isRewarded ? rewardedSeconds : interstitialSeconds;
    const auto advance = [=](float progress) {
        bar.Part("Fill").As<Image>().fillAmount = progress;
        // Rounded up, so that 0s appears only at the very end: at 0.3 of a rewarded ad, 4 * 0.7 =
        // 2.8 shows as 3s.
        counter.As<Text>().text = fmt::format("{}s", CeilToInt(seconds * (1 - progress)));
    };
    const auto end = [=, &sheet, isRewarded = showing.isRewarded] {
        counter.Hidden();
        skip.Hidden();
        closeButton->SetActive(true);
        // Until here `onBack` is empty and the back key does nothing.
        sheet.onBack = finish;
        caption->text = isRewarded ? "Reward earned!" : "Close it to play on";
    };
    advance(0);
    Tweens::Value(sheet, 0, 1, seconds, advance).RealTime().Eased(Ease::Linear).OnComplete(end);
}

}  // namespace

const HouseAd& HouseAd::Number(int turn) {
    // Wraps round the table: turn 4 of three ads gives index 1. The cast makes a negative turn a
    // large positive number, so the index stays in range.
    return houseAds[std::size_t(turn) % std::size(houseAds)];
}

void ShowFullScreen(FullScreenAd showing) {
    Sheet& sheet = Sheet::Open();
    const Widget root(sheet.Owner());
    root.Backdrop(showing.ad.backdrop);
    root.Plate(0, 0, showing.ad.hue.dark.WithAlpha(0.6f)).Stretched({-100, -100, -100, -100});

    const Widget screen = root.SafeArea();
    LayOutPoster(screen, showing.ad, showing.onClick);
    screen.Plate(380, 76, Ink.WithAlpha(0.7f)).Pinned(Align::TopLeft, 230, -110).Note("Advertisement").Tinted(White);
    Sheet::Notice(screen).Pinned(Align::Bottom, 0, 70);
    LayOutCountdown(sheet, screen, showing);
}

Object& CreateBanner(const HouseAd& ad, Vec2 side, Action onClick) {
    const float height = bannerHeight * Screen::UnitsPerDip();
    constexpr float width = 1040;

    Object& root = Scene::Create("Sandbox");
    // A scene change does not remove the banner, so the caller needs the returned object to take
    // it down.
    root.KeepAcrossScenes();
    root.Add<Canvas>(Layer::Banner + 1);
    // Pushes the centre inwards by half the height and a gap of 6: a height of 150 gives -81 at
    // the top and 81 at the bottom.
    const float y = (side == Align::Top ? -1 : 1) * (height / 2 + 6);
    const Widget face = Widget(root).Tappable("Banner", width, height, onClick).Pinned(side, 0, y).Part("Face");
    face.Plate(width, height, ad.hue.dark).Plate(width - 12, height - 12, Cream);
    face.Picture(ad.picture, height - 16).Pinned(Align::Left, 80, 0);
    face.Label(ad.headline, 42).Outlined(ad.hue.dark).Sized(620, 52).Aligned(Align::Left).At(-50, 19);
    face.Note(ad.pitch, 30).Sized(620, 38).Aligned(Align::Left).At(-50, -25);
    face.Plate(230, 64, ad.hue.main).Pinned(Align::Right, -140, 0).Label("Sandbox ad", 34).Outlined(ad.hue.dark);
    return root;
}

}  // namespace Platform
