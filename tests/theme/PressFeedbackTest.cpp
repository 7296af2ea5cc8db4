/*
 * Presses a button with a simulated finger and reads back what its face and the diary show.
 * MakeButton builds a button whose Chime feedback writes each sound and vibration into the
 * fixture's diary, and points the face handle at the new face. The tests then alternate Finger,
 * which changes the press, with app.Run, which lets tints and scales finish. TakeDiary empties the
 * diary where a test must tell later entries from earlier ones.
 */
#include "engine/EngineTest.h"
#include "theme/PressFeedback.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A button kind that writes what it would play into the diary, and says how its face and pictures answer.
struct Chime final : Theme::PressFeedback {
    struct Kind {
        float pressedScale = 0.9f;
        float scaleDuration = 0;
        bool tintsAlpha = false;
        bool heedsGroups = false;
    };

    Chime(std::vector<std::string>& diary, Kind kind) : diary(diary) {
        pressedScale = kind.pressedScale;
        scaleDuration = kind.scaleDuration;
        tintsAlpha = kind.tintsAlpha;
        heedsGroups = kind.heedsGroups;
    }

    void PlaySound(bool isActive) override { diary.emplace_back(isActive ? "click" : "refuse"); }
    void Vibrate() override { diary.emplace_back("tap"); }
    std::vector<Handle<Graphic>>* Tinted() override { return &pictures; }
    Color PressedColor(Color rest) const override { return tintsAlpha ? Black.WithAlpha(0.5f) : rest.Shaded(0.6f); }

    std::vector<std::string>& diary;
    std::vector<Handle<Graphic>> pictures;
};

// Off the origin, so a press that moved the face to a fixed place instead of by an offset would
// show: pressed, y is 40 - 22 = 18.
constexpr Vec2 rest{0, 40};
constexpr Color restColor{1, 0.5f, 0.25f, 1};

struct PressFeedbackTest : EngineTest {
    /// A button with a face, in place of the one made before.
    Chime& MakeButton(Chime::Kind kind = {}) {
        // One button at a time: those of a loop's earlier rounds would lie under the same finger.
        screen.DestroyChildren();
        Object& button = screen.AddChild("Play");
        button.Add<Image>().raycastTarget = true;
        button.SetSize({400, 200});
        button.Add<Button>();
        face = button.AddChild("Face");
        face->SetAnchoredPosition(rest);
        face->Add<Image>().color = restColor;
        auto& feel = button.Add<Chime>(diary, kind);
        feel.graphic = face;
        app.Step();
        return feel;
    }
    Color FaceColor() const { return face->Require<Image>().color; }

    Object& screen = object.Add<Canvas>().Owner();
    Handle<Object> face;
};

TEST_F(PressFeedbackTest, AHeldButtonSinksDarkensAndSoundsOnceEvenWhileTheGameIsPaused) {
    MakeButton();
    Time::SetScale(0);
    Finger({0, 0}, true);
    // No time is run before this check: the sinking is immediate, while the tint below gets 0.15
    // seconds to finish.
    EXPECT_EQ(face->AnchoredPosition(), rest - Vec2(0, 22));
    EXPECT_THAT(TakeDiary(), ElementsAre("click", "tap"));
    app.Run(0.15);
    EXPECT_EQ(FaceColor(), restColor.Shaded(0.6f)) << "the tint runs on real time";

    Finger({0, 0}, false);
    app.Run(0.15);
    EXPECT_EQ(face->AnchoredPosition(), rest);
    EXPECT_EQ(FaceColor(), restColor);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(PressFeedbackTest, AButtonThatCannotBeUsedOnlyRefusesAndOneHeldKeepsItsLookUntilItIsUsable) {
    // Each kind's switch that puts the button out of use: a group's only for a kind that heeds groups.
    for (const bool heedsGroups : {false, true}) {
        SCOPED_TRACE(heedsGroups);
        auto& feel = MakeButton({.heedsGroups = heedsGroups});
        auto& group = screen.GetOrAdd<CanvasGroup>();
        // Moves one switch and holds the other on: with heedsGroups the group follows usable and
        // the button stays interactable, without it the other way round.
        const auto setUsable = [&](bool usable) {
            group.interactable = usable || !heedsGroups;
            feel.Owner().Require<Button>().interactable = usable || heedsGroups;
        };
        setUsable(false);
        Finger({0, 0}, true);
        app.Run(0.15);
        EXPECT_EQ(face->AnchoredPosition(), rest);
        EXPECT_EQ(FaceColor(), restColor);
        EXPECT_THAT(TakeDiary(), ElementsAre("refuse"));
        Finger({0, 0}, false);

        setUsable(true);
        Finger({0, 0}, true);
        // Taken out of use under the finger, the button ignores the lift and stays sunk; the next
        // whole press and lift brings the face back.
        setUsable(false);
        Finger({0, 0}, false);
        EXPECT_EQ(face->AnchoredPosition(), rest - Vec2(0, 22)) << "still pressed";
        setUsable(true);
        Finger({0, 0}, true);
        Finger({0, 0}, false);
        EXPECT_EQ(face->AnchoredPosition(), rest);
        // Leaves no entries of this round for the next one's check, which expects a lone "refuse".
        TakeDiary();
    }
}

TEST_F(PressFeedbackTest, AShrinkingFaceTakesItsKindsScaleAtOnceOrEasedIn) {
    const struct {
        Chime::Kind kind;
        // -1 marks a kind that eases: right after the press its scale must still be above the
        // target, 0.95, which it reaches within the 0.15 seconds run below, as easing takes 0.1.
        float afterAFrame;
    } kinds[] = {{{0.9f, 0}, 0.9f}, {{0.95f, 0.1f}, -1}};
    for (const auto& [kind, afterAFrame] : kinds) {
        SCOPED_TRACE(kind.pressedScale);
        auto& feel = MakeButton(kind);
        feel.isShadowLike = false;
        feel.isScale = true;
        Finger({0, 0}, true);
        if (afterAFrame > 0) {
            EXPECT_FLOAT_EQ(face->localScale.x, afterAFrame);
        } else {
            EXPECT_GT(face->localScale.x, kind.pressedScale) << "still easing in";
        }
        app.Run(0.15);
        EXPECT_FLOAT_EQ(face->localScale.x, kind.pressedScale);
        EXPECT_EQ(face->AnchoredPosition(), rest);
        Finger({0, 0}, false);
        app.Run(0.15);
        EXPECT_FLOAT_EQ(face->localScale.x, 1);
    }
}

TEST_F(PressFeedbackTest, ThePressedTintLeavesAFadeItsAlphaUnlessItsKindTintsAlphaToo) {
    for (const bool tintsAlpha : {false, true}) {
        SCOPED_TRACE(tintsAlpha);
        MakeButton({.tintsAlpha = tintsAlpha});
        // The fade ends long before the colour is read. Shading by 0.6 turns red 1 into 0.6 and
        // leaves the fade's alpha of 0.2; half-transparent black gives red 0 and alpha 0.5.
        Tweens::Fade(face->Require<Image>(), 0.2f, 0.05f);
        Finger({0, 0}, true);
        app.Run(0.15);
        EXPECT_FLOAT_EQ(FaceColor().a, tintsAlpha ? 0.5f : 0.2f);
        EXPECT_FLOAT_EQ(FaceColor().r, tintsAlpha ? 0 : 0.6f);
        Finger({0, 0}, false);
        app.Run(0.15);
    }
}

TEST_F(PressFeedbackTest, AButtonWithoutAFaceNamesItsParentAndStillSounds) {
    std::vector<std::string> errors;
    Log::SetListener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    Object& button = MakeButton().Owner();
    screen.name = "Toolbar";
    // A second feedback on the same button, this one without a face. The parent is renamed first,
    // because the error has to carry its name.
    button.Add<Chime>(diary, Chime::Kind{}).isScale = true;
    app.Step();
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("Toolbar")));
    Finger({0, 0}, true);
    Finger({0, 0}, false);
    EXPECT_THAT(diary, ElementsAre("click", "tap", "click", "tap")) << "both feedbacks on the button answer";
}

}  // namespace
