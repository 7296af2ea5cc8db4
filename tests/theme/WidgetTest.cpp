/*
 * Taps, drags and types on themed widgets and checks what they report. Callbacks made by Note
 * write their word into the diary, so its entries and their order show which widget answered.
 */
#include "engine/EngineTest.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "theme/Popup.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Theme::Widget;

namespace {

struct WidgetTest : EngineTest {
    // The step comes first because layouts place their widgets during a frame; without it the
    // position read here could be out of date.
    void TapOn(Widget widget) {
        app.Step();
        Tap(widget->Position());
    }

    Widget screen = object.Add<Canvas>().Owner();
};

}  // namespace

TEST_F(WidgetTest, AButtonClicksOnlyWhenTheFingerLiftsOnItAndItIsInteractable) {
    const Widget play = screen.Button("Play", Theme::Green, Note("play"));
    EXPECT_EQ(play.As<Button>().Path(), "Object/Play");
    TapOn(play);
    EXPECT_THAT(TakeDiary(), ElementsAre("play"));

    // Neither a press that lifts off the button nor a tap while the group is not interactable may
    // click; the one check below covers both.
    Finger({0, 0}, true);
    Finger({0, 500}, false);
    screen.Fadeable().As<CanvasGroup>().interactable = false;
    TapOn(play);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(WidgetTest, ATapQuickerThanAFrameStillClicks) {
    screen.Button("Play", Theme::Green, Note("play"));
    Input::FeedPointer(Screen::ToPixels({0, 0}), true);
    Input::FeedPointer(Screen::ToPixels({0, 0}), false);
    app.Run(0.1);
    EXPECT_THAT(diary, ElementsAre("play"));
}

TEST_F(WidgetTest, ThePopupShownLastIsOnTopAndHidesWhatIsBehindFromTaps) {
    screen.Button("Play", Theme::Green, Note("screen")).At(0, -800);
    const Theme::Popup first(Scene::Create("First"), "First");
    const Widget ok = first.Button("OK", Theme::Green, Note("first"));
    Theme::Popup(Scene::Create("Second"), "Second").Button("OK", Theme::Green, Note("second"));
    TapOn(ok);
    Tap({0, -800});

    auto& canvas = *ok->GetInParents<Canvas>();
    // Switching the canvas off and on brings its popup to the top again, so its OK now gets the
    // tap that went to the second popup before.
    canvas.SetEnabled(false);
    canvas.SetEnabled(true);
    TapOn(ok);
    EXPECT_THAT(diary, ElementsAre("second", "first"));
}

TEST_F(WidgetTest, NestedLayoutsFitTheirActiveChildren) {
    const Widget column = screen.Column(10).Padded(Insets::All(20));
    const Widget row = column.Row(30);
    const Widget left = row.Gap(100);
    row.Gap(500).Hidden();
    row.Gap(50);
    const Widget below = column.Gap(40);
    app.Step();

    // Width: 20 + 100 + 30 + 50 + 20 = 220; height: 20 + 100 + 10 + 40 + 20 = 190. The hidden gap
    // takes neither its 500 nor a spacing. With the left edge at -110, the first gap's centre is
    // at -110 + 20 + 50 = -40.
    EXPECT_EQ(column->Size(), Vec2(220, 190));
    EXPECT_EQ(left->Position(), Vec3(-40, 25, 0));
    EXPECT_EQ(below->Position(), Vec3(0, -55, 0));
}

TEST_F(WidgetTest, ADragScrollsInsteadOfClickingAndTheListComesToRestAtItsEnd) {
    const Widget view = screen.Group().Sized(600, 400);
    const Widget list = view.ScrollingColumn(0);
    for (int i = 0; i < 5; ++i) list.Tappable("Row", 600, 200, Note(std::to_string(i)));
    app.Step();
    Tap({0, -300});
    EXPECT_THAT(diary, IsEmpty()) << "the third row is masked";

    // Five rows of 200 in a view of 400 leave 600 to scroll; the finger travels 1000, past the
    // end. At rest the last row's centre is at -100.
    for (float y = -100; y < 900; y += 50) Finger({0, y}, true);
    Finger({0, 900}, false);
    app.Run(2);
    EXPECT_EQ(view.As<ScrollView>().NormalizedPosition().y, 0);
    Tap({0, -100});
    EXPECT_THAT(diary, ElementsAre("4"));
}

TEST_F(WidgetTest, AFieldTakesTypingByCodePointWhileItIsFocused) {
    const Widget field = screen.Field("Name", "Your name");
    field.As<InputField>().characterLimit = 4;
    TapOn(field);
    // The limit keeps four code points, the emoji being one; Backspace removes it whole and Enter
    // ends the focus, so the "!" is dropped.
    Input::FeedText("Zoë🙂 too long");
    Input::FeedKey(Input::Key::Backspace);
    Input::FeedKey(Input::Key::Enter);
    Input::FeedText("!");
    app.Step();
    EXPECT_EQ(field.As<InputField>().Value(), "Zoë");
}

TEST_F(WidgetTest, ASliderAndADropdownReportWhatThePlayerChose) {
    auto& slider = screen.Slider("Type", 600).At(0, 700).Calling(Note("slid")).As<Slider>();
    slider.max = 2;
    slider.wholeNumbers = true;
    Tap({40, 700});
    EXPECT_EQ(slider.Value(), 1);

    const Widget country = screen.Dropdown("Country").Calling(Note("chose"));
    country.As<Dropdown>().options = {"Brazil", "Iceland", "Japan"};
    TapOn(country);
    TapOn(screen.Part("Japan"));
    EXPECT_EQ(country.As<Dropdown>().SelectedText(), "Japan");
    EXPECT_EQ(object.Find("Options"), nullptr);
    EXPECT_THAT(diary, ElementsAre("slid", "chose"));
}
