/*
 * Builds the level's HUD in code and hands its widgets to the objects that drive them later:
 * StateGame, ClockController, ComboBar and GameManager. LayOutGame is the way in; it makes one
 * BoardPlan and passes it to most of the helpers, so that the HUD lines up with the board's mat.
 * Some steps read handles that earlier ones have set, and some callers rely on child order, so
 * calls cannot be reordered freely.
 */
#include "level/board/BoardLayout.h"
#include "level/board/GameManager.h"
#include "level/hud/ClockController.h"
#include "level/hud/ComboBar.h"
#include "level/hud/StateGame.h"
#include "level/states/StateManager.h"
#include "screens/common/LightEffect.h"

using namespace Engine;
using Theme::Widget;

namespace {

constexpr float boosterSize = 160;

/// The fingertip is the pivot, and stays on its target while the hand presses.
Widget Hand(Widget parent) {
    return parent.Picture("Icons/Hand", 210).Named("Hand").Pivoted({0.18f, 0.86f}).Hidden();
}

// The label and the star pill share the corner group, which is the rectangle StateGame slides, so
// both move as one.
void LayOutLevelAndStars(StateGame& game, Widget screen, const BoardPlan& plan) {
    const Widget corner = screen.Group("LevelAndStars").At(plan.mat.min.x + 136, plan.topBarY);
    game.TransformTextLevel.rect = corner;
    game.TextLevel = corner.Label("", 52).Sized(280, 66).At(0, 42);

    const Widget stars = corner.Pill("Icons/Star", "0", 280).Scaled(0.82f).At(14, -32);
    game.StarQuanlity = stars.Caption();
    game.RectTo = stars.Icon();
    // The bend point hangs on the screen and not on the corner, so it stays put while the corner
    // slides.
    game.RectStart = screen.Group("StarBend").At(0, -100);
    // IAddStar spawns its flying stars from this template and sets their scale and path itself;
    // only the look belongs here.
    game.Star = Template("Star", [](Object& star) {
        Widget(star).Picture("Effects/Glow", 130).Tinted(Theme::Gold.main.WithAlpha(0.6f));
        Widget(star).Picture("Icons/Star", 64);
    });
}

void LayOutClock(StateGame& game, Widget screen, Widget frost, const BoardPlan& plan) {
    const Widget slider = screen.Group("TimeProgress").At(36, plan.topBarY);
    game.TransformTimeProgress.rect = slider;
    const Widget bar = slider.Bar(350, 112, Theme::Teal);
    game.Clock = bar;
    const Widget ice = bar.Plate(0, 0, Color::Hex(0xC9F1FF)).Stretched(Insets::All(8)).Named("Ice");
    ice.Picture("Effects/Snowflake", 84).Pinned(Align::TopRight, -10, -14);
    // The ice plate was added after the bar's own caption and would cover the time, so the caption
    // is brought to the front. The left inset of 80 keeps the text clear of the clock icon.
    bar.Caption().Stretched({.left = 80, .right = 34})->BringToFront();
    // The icon doubles as the starting point of the stars that the remaining time pays.
    game.RectStart01 = bar.Picture("Icons/Clock", 140).Pinned(Align::Left, 14, 4);
    // The sparkles are children of the slider and not of the bar: they slide with the clock, but
    // stay out of the scale punch that OnExtraTimeLanded gives the bar.
    for (const Vec2 at : {Vec2(-150, 40), Vec2(-70, -50), Vec2(20, 50), Vec2(110, -45), Vec2(160, 30)}) {
        const Widget sparkle = slider.Picture("Effects/Sparkle", 130).At(at.x, at.y).Hidden();
        game.LightEffectNoLoops.emplace_back(sparkle->Add<LightEffectNoLoop>());
    }

    auto& clock = slider->Add<ClockController>();
    clock.TimeText = bar.Caption();
    clock.TimeProgress = bar.Part("Fill");
    clock.FreezeImage = frost;
    clock.FreezeEffect = ice->Add<TransitionEffect>();
    clock.Freeze = game.Freeze.button;
    clock.ResetText();
    GameManager::I().ClockController = clock;
}

// One widget fills both handles: TRButton switches it on and off, while ImagePause fades its
// alpha. Either can hide the button, so it shows only when it is active and faded in.
void LayOutPauseButton(StateGame& game, Widget screen, const BoardPlan& plan) {
    const Widget corner = screen.Group("TopRight").At(plan.mat.max.x - 66, plan.topBarY).Fadeable();
    corner.IconButton("Pause", Theme::Blue, &StateGame::OnPauseClicked).Sized(128, 134);
    game.TRButton = corner;
    game.ImagePause = corner;
}

Widget LayOutCombo(Widget screen) {
    const Widget meter = screen.Group("Combo").Fadeable();
    const Widget bar = meter.Bar(480, 64, Theme::Orange).At(24, 0);
    bar.Caption().As<Text>().text = "COMBO";
    const Widget badge = bar.Picture("Kit/Disc", 112).Tinted(Theme::Purple.dark).Pinned(Align::Left, -6, 0);
    badge.Picture("Kit/Disc", 98).Tinted(Theme::Purple.main).At(0, 2);

    auto& combo = meter->Add<ComboBar>();
    combo._canvasGroup = meter;
    combo.ComboBackground = bar.Part("Fill");
    combo.ComboText = badge.Label("X1", 52).Outlined(Theme::Purple.dark).Sized(96, 70).At(0, 2);
    // The bar has to stay the meter's first child, because StateGame::OnStartNewLevel switches it
    // on or off through Child(0). Fading works on the meter around it.
    bar.Hidden();
    return meter;
}

// What differs between the two boosters; everything else about their look is shared. The level is
// counted from zero.
struct BoosterLook {
    const char* name = nullptr;
    const char* icon = nullptr;
    int level = 0;
    const char* lesson = nullptr;
};

StateGame::Booster LayOutBooster(Widget boosters, Widget lessons, const BoosterLook& look, float x,
                                 Theme::Handler handler) {
    const Widget button =
        boosters.Button("", Theme::Green, std::move(handler)).Named(look.name).Sized(boosterSize, boosterSize).At(x, 0);
    const Widget face = button.Part("Face");
    const Widget locked = face.Group("Locked");
    locked.Picture("Icons/Lock", 80).At(0, 20);
    // Shown levels count from 1, so a booster with level 4 reads "Lv. 5".
    locked.Label(fmt::format("Lv. {}", look.level + 1), 36).At(0, -40);
    const Widget unlocked = face.Picture(look.icon, 124);
    const Widget stock = face.Badge("0").Pinned(Align::TopRight, -22, -10);
    // Both badges sit on the same spot. ShowBooster adds the plus when an unlocked booster has run
    // out, and leaves the count active.
    const Widget plus = face.Badge("+", Theme::Orange).Pinned(Align::TopRight, -22, -10);

    const Widget lesson = lessons.Card(860, 230).Hidden();
    lesson.Group().Pinned(Align::Left, 130, 4).Rays(300);
    lesson.Picture(look.icon, 170).Pinned(Align::Left, 130, 4);
    lesson.Paragraph(look.lesson, 560, 52).At(105, 6);
    // The values follow the field order of StateGame::Booster. Several fields have the same type,
    // so a swapped pair such as locked and unlocked would still compile and show the wrong face.
    return {button, locked, unlocked, stock.Caption(), plus, Hand(lessons), lesson};
}

void LayOutBoosters(StateGame& game, Widget screen, const BoardPlan& plan) {
    const Widget all = screen.Group("Boosters").Stretched().Fadeable();
    const Widget buttons = all.Group("Buttons").Stretched();
    const Widget lessons = all.Group("Lessons").Stretched();
    game.BoosterCanvasGroup = all;
    // The order of creation sets the sibling order: Hint is child 0 of the buttons and Freeze
    // child 1, the indexes that LowLightHint and LowLightFreeze pass to put a button back. The
    // dimming layer is made after both.
    game.Hint =
        LayOutBooster(buttons, lessons, {"Hint", "Icons/Hint", StateGame::hintLevel, "Tap the Hint\nto find a match!"},
                      -plan.booster.x, &StateGame::OnHintClicked);
    game.Freeze = LayOutBooster(
        buttons, lessons,
        {"FreezeTime", "Icons/Freeze", StateGame::freezeLevel, "Tap Freeze to stop the clock for 10 seconds!"},
        plan.booster.x, &StateGame::OnFreezeTimeClicked);
    game.BoosterTutCanvasgroup = buttons.Dim().Tinted(White.WithAlpha(0.8f)).Fadeable().Hidden();
}

void LayOutTutorial(StateGame& game, Widget screen, const BoardPlan& plan) {
    // The lesson card and the praise share this height, 250 units under the mat's top edge: a mat
    // that ends at 700 puts them at 450.
    const float y = plan.mat.max.y - 250;
    const Widget card = screen.Card(840, 220).At(0, y).Fadeable().Hidden();
    card.Picture("Items/Mascot", 270).Pinned(Align::Left, 110, 30);
    game.TutInstruction = card;
    game.TextTutInstruction = card.Paragraph("", 560, 56).At(105, 6);

    const Widget praise = screen.Group("Compliment").At(0, y).Fadeable().Hidden();
    praise.Rays(620);
    praise.Label("Great!", 170).Tinted(Theme::Gold.main).Outlined(Theme::Orange.dark).Rotated(5);
    game.Compliment = praise;
}

}  // namespace

void LayOutGame(Object& root) {
    auto& game = root.Add<StateGame>();
    GameManager& manager = GameManager::I();
    StateManager::I().StateGame = game;
    game.CameraMain = manager.CameraMain;

    // The plan has allowed for the safe area already.
    const BoardPlan plan = BoardPlan::ForScreen();
    const Widget screen = game.LayOutScreen(Theme::Layer::Screen).Stretched();
    const Widget frost = screen.Picture("Effects/Frost").Stretched();
    // The picture has to reach all four edges whatever the screen's proportions, at the price of
    // some distortion.
    frost.As<Image>().fit = Image::Fit::Stretch;

    manager.StateGameRectTransform = screen;
    manager.ComboBarRect = LayOutCombo(screen);
    LayOutLevelAndStars(game, screen, plan);
    LayOutPauseButton(game, screen, plan);
    // Has to come before LayOutClock, which copies game.Freeze.button into the ClockController and
    // would otherwise pass on an empty handle.
    LayOutBoosters(game, screen, plan);
    LayOutClock(game, screen, frost, plan);
    LayOutTutorial(game, screen, plan);
    manager.Hint = game.Hint.button->Owner();
    manager.Freeze = game.Freeze.button->Owner();
    // This hand is GameManager's own, apart from the one that each booster keeps for its lesson.
    // Require finds an Image because Hand builds a picture.
    manager.HandTransform = Hand(screen);
    manager.HandImage = manager.HandTransform->Require<Image>();

    game.MagicPos = screen.Group("MagicPos").At(300, 250);
    // The icon starts far below its parent's centre, which would be behind the banner.
    game.PreboosterTimeImage = screen.Group("ExtraTime").At(0, 450).Picture("Icons/ExtraTime", 100).Hidden();
}
