/*
 * Presses buttons by calling their pointer handlers directly and checks what the player would see,
 * hear and feel. The fixture builds one button with a face and a hidden badge, and two
 * subscriptions collect the clips and haptics that are played. Movement can be read right after a
 * handler returns, while colours need a short wait. The later tests cover the tap sound and the
 * vibration, sound and music buttons, which read or change the settings in GameData.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/system/Device.h"
#include "level/data/GameData.h"
#include "screens/audio/AudioSystem.h"
#include "screens/common/GButton.h"
#include "screens/common/ToggleButton.h"
#include "support/ScenePlay.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The alpha is below 1 and the channels differ, so a shade that touched the alpha or mixed up
// channels would show.
constexpr Color faceColor{1, 0.5f, 0.25f, 0.8f};
// A place away from the origin shows that a press shifts the face from where it was and does not
// set a fixed position.
constexpr Vec2 facePlace{5, 40};

/// A button as the kit makes one: a face that sinks, and a hidden badge that must darken with it.
class ButtonFeel : public ScenePlay {
protected:
    ButtonFeel() {
        AudioSystem::Init();
        Object& button = canvas.AddChild("Play");
        button.Add<Image>();
        control = button.Add<Button>();
        face = button.AddChild("Face");
        face->SetAnchoredPosition(facePlace);
        face->Add<Image>().color = faceColor;
        Object& badge = button.AddChild("Badge");
        badge.Add<Image>().color = White;
        badge.SetActive(false);
        // The image is kept as a handle, so the test can read its colour while the badge is
        // inactive.
        badgeImage = badge.Get<Image>();
        feel = button.Add<GButton>();
        feel->graphic = face;
    }

    /// What was heard and felt since the last call, after a frame.
    std::pair<std::vector<std::string>, std::vector<Device::Haptic>> Take() {
        // A frame runs first so that sounds and haptics asked for since the last call can arrive.
        // Both lists are then emptied, so each check sees only what is new.
        Step();
        return {std::exchange(sounds, {}), std::exchange(haptics, {})};
    }

    Color FaceColor() const { return face->Get<Image>()->color; }

    Object& canvas = Scene::Create("Canvas");
    Handle<Canvas> drawn = canvas.Add<Canvas>();
    Handle<Button> control;
    Handle<Object> face;
    Handle<Image> badgeImage;
    Handle<GButton> feel;
    std::vector<std::string> sounds;
    std::vector<Device::Haptic> haptics;
    // Both subscriptions write to the lists above. Being declared after them, they are set up
    // later and torn down earlier, and no callback meets a dead list.
    Subscription heard = Audio::Played().Subscribe([this](const std::string& clip) { sounds.push_back(clip); });
    Subscription felt = Device::HapticPlayed().Subscribe([this](Device::Haptic haptic) { haptics.push_back(haptic); });
};

TEST_F(ButtonFeel, APressSinksDarkensClicksAndBuzzesAndTheReleaseUndoesIt) {
    Step();
    feel->OnPointerDown();
    // The face drops by 22 at once, from (5, 40) to (5, 18), before any frame has run.
    EXPECT_EQ(face->AnchoredPosition(), facePlace - Vec2(0, 22));
    EXPECT_THAT(Take(), testing::Pair(ElementsAre("Button2"), ElementsAre(Device::Haptic::LightImpact)));
    // The darkening takes time, unlike the move, and has to be complete 0.1 s later.
    Wait(0.1);
    EXPECT_EQ(FaceColor(), faceColor.Shaded(0.6f));
    EXPECT_EQ(FaceColor().a, faceColor.a);
    EXPECT_EQ(badgeImage->color, White.Shaded(0.6f));

    feel->OnPointerUp();
    EXPECT_EQ(face->AnchoredPosition(), facePlace);
    Wait(0.1);
    EXPECT_EQ(FaceColor(), faceColor);
    // The release makes no sound and no buzz of its own; the click belongs to the press alone.
    EXPECT_THAT(Take(), testing::Pair(IsEmpty(), IsEmpty()));
}

TEST_F(ButtonFeel, ADisabledButtonOnlyRefuses) {
    control->interactable = false;
    Step();
    feel->OnPointerDown();
    EXPECT_EQ(face->AnchoredPosition(), facePlace);
    EXPECT_THAT(Take(), testing::Pair(ElementsAre("ui_decline"), IsEmpty()));
    // This is twice the time a real press needs to darken, so a shade started by mistake would be
    // visible by now.
    Wait(0.2);
    EXPECT_EQ(FaceColor(), faceColor);
}

TEST_F(ButtonFeel, TheShadowHidesWhileAnInteractableButtonIsHeld) {
    // The shadow is a sibling of the button and not its child, so the helper has to be told which
    // image to hide.
    Image& shadow = canvas.AddChild("Shadow").Add<Image>();
    auto& helper = control->Owner().Add<GButtonRealShadowHelper>();
    helper.shadow = shadow;
    Step();
    helper.OnPointerDown();
    EXPECT_FALSE(shadow.IsEnabled());
    helper.OnPointerUp();
    EXPECT_TRUE(shadow.IsEnabled());

    control->interactable = false;
    // The press is refused when it begins, so the shadow stays on although the helper received the
    // event.
    helper.OnPointerDown();
    EXPECT_TRUE(shadow.IsEnabled());
}

// A popup that leaves stops its group's taps; the button that a second finger held there is released as it was, or it
// would show itself pressed, and without its shadow, when the popup comes back.
TEST_F(ButtonFeel, AButtonHeldWhileItsPopupLeavesComesBackUpOnRelease) {
    Image& shadow = canvas.AddChild("Shadow").Add<Image>();
    auto& helper = control->Owner().Add<GButtonRealShadowHelper>();
    helper.shadow = shadow;
    auto& group = canvas.Add<CanvasGroup>();
    Step();
    feel->OnPointerDown();
    helper.OnPointerDown();
    // The group closes between press and release while the button's own flag stays true. A release
    // that did nothing on a blocked button would leave the face sunk and the shadow off.
    group.interactable = false;
    feel->OnPointerUp();
    helper.OnPointerUp();
    Wait(0.2);
    EXPECT_EQ(face->AnchoredPosition(), facePlace);
    EXPECT_EQ(FaceColor(), faceColor);
    EXPECT_TRUE(shadow.IsEnabled());
}

TEST_F(ButtonFeel, ATapSoundClicksAndBuzzesOnlyAsItsSwitchesAllow) {
    auto& tap = canvas.AddChild("Toy").Add<ButtonTapSound>();
    Step();
    tap.OnPointerDown();
    EXPECT_THAT(Take(), testing::Pair(ElementsAre("Button2"), ElementsAre(Device::Haptic::LightImpact)));
    GameData::SetIsViBrate(false);
    tap.OnPointerDown();
    EXPECT_THAT(Take(), testing::Pair(ElementsAre("Button2"), IsEmpty()));
    // Vibration is still off from the step before, so this step tells only about the sound flag.
    tap.playSoundByDefault = false;
    tap.OnPointerDown();
    EXPECT_THAT(Take(), testing::Pair(IsEmpty(), IsEmpty()));
}

TEST_F(ButtonFeel, WithVibrationOffNoPressBuzzesAndTurningItOnIsConfirmedOnce) {
    GameData::SetIsViBrate(false);
    auto& vibrate = canvas.AddChild("Vibrate").Add<ButtonVibrate>();
    vibrate.status = vibrate.Owner().Add<Image>();
    vibrate.onSprite = Sprite("Glyphs/Check");
    Step();
    feel->OnPointerDown();
    feel->OnPointerUp();
    // Only the haptics matter here. Take also throws away the click of this press, so it cannot
    // leak into a later check.
    EXPECT_THAT(Take().second, IsEmpty());

    vibrate.OnClicked();
    EXPECT_TRUE(GameData::GetIsVibrate());
    EXPECT_EQ(vibrate.status->sprite, vibrate.onSprite);
    // Switching on answers with one buzz, which shows the player that it works; switching off
    // below stays still.
    EXPECT_THAT(Take().second, ElementsAre(Device::Haptic::LightImpact));
    vibrate.OnClicked();
    EXPECT_FALSE(GameData::GetIsVibrate());
    EXPECT_THAT(Take().second, IsEmpty());
}

TEST_F(ButtonFeel, TheSoundSwitchShowsWhatItStores) {
    auto& sound = canvas.AddChild("Sound").Add<ButtonSound>();
    sound.status = sound.Owner().Add<Image>();
    sound.onSprite = Sprite("Glyphs/Check");
    // No click has happened yet, so the image has to follow the stored setting, which starts as
    // on.
    sound.UpdateStatus();
    EXPECT_EQ(sound.status->sprite, sound.onSprite);
    sound.OnClicked();
    EXPECT_FALSE(GameData::GetIsSound());
    EXPECT_EQ(sound.status->sprite, sound.offSprite);
}

TEST_F(ButtonFeel, TheMusicButtonSwitchesNothingAndShowsOnlyWhatItIsTold) {
    auto& music = canvas.AddChild("Music").Add<ButtonMusic>();
    music.status = music.Owner().Add<Image>();
    music.onSprite = Sprite("Glyphs/Check");
    music.offSprite = Sprite("Glyphs/SoundOff");
    music.OnClicked();
    // Without an argument the call leaves the image as it was, here still the empty sprite. Only
    // an explicit value, as in the call with false below, picks one.
    music.UpdateStatus();
    EXPECT_TRUE(GameData::GetIsMusic());
    EXPECT_TRUE(GameData::GetIsSound());
    EXPECT_EQ(music.status->sprite, Sprite());
    music.UpdateStatus(false);
    EXPECT_EQ(music.status->sprite, music.offSprite);
}

// The button itself is called Play, a name that many screens could share, so the message has to
// carry the name of its parent, Canvas.
TEST_F(ButtonFeel, AFaceThatIsMissingIsReportedByTheButtonsParent) {
    feel->graphic = nullptr;
    Step();
    EXPECT_THAT(Logged(), testing::Contains(testing::HasSubstr("Canvas")));
}

}  // namespace
