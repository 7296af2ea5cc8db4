#include "engine/render/Camera.h"
#include "engine/system/Device.h"
#include "services/library/AdvancedButton.h"
#include "services/library/AudioManager.h"
#include "services/library/FPSDisplay.h"
#include "services/library/GPoolManager.h"
#include "services/library/LightEffect.h"
#include "services/library/RestorePanel.h"
#include "services/library/ScreenScale.h"
#include "services/library/ShareUtils.h"
#include "services/library/SoundManager.h"
#include "services/library/StoredSettingsEditor.h"
#include "services/library/Timers.h"
#include "services/library/Utilities.h"
#include "support/ScenePlay.h"

namespace {

using namespace Engine;
using namespace testing;
namespace Utilities = PemaroLibs::Utilities;

class Library : public ScenePlay {
protected:
    static Theme::Widget NewScreen() { return Theme::Widget(Scene::Create("Root")).Stretched().Canvas("Screen", 0); }

    std::vector<std::string> heard;
    Subscription listening = Audio::Played().Subscribe([this](std::string name) { heard.push_back(name); });
};

TEST_F(Library, NamesColumnsAndTurnsMatrices) {
    const std::pair<int, const char*> columns[] = {{INT_MIN, ""}, {0, ""},    {26, "Z"},
                                                   {28, "AB"},    {52, "AZ"}, {703, "AAA"}};
    for (const auto& [number, letters] : columns) EXPECT_EQ(Utilities::IntToLetters(number), letters);

    using Matrix = Utilities::Matrix<int>;
    const Matrix matrix{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(Utilities::GetRotatedMatrix(1, matrix), (Matrix{{6, 5, 4}, {3, 2, 1}}));
    EXPECT_EQ(Utilities::GetRotatedMatrix(2, matrix), (Matrix{{3, 6}, {2, 5}, {1, 4}}));
    EXPECT_EQ(Utilities::GetRotatedMatrix(3, matrix), (Matrix{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_FALSE(Utilities::GetRotatedMatrix(4, matrix));
}

TEST_F(Library, WritesAndReadsLinks) {
    std::string link;
    const auto opening = Device::LinkOpened().Subscribe([&](std::string address) { link = address; });
    Utilities::SendEmail("Help & hints", "u1", true);
    EXPECT_THAT(link, StartsWith("mailto:support@"));
    EXPECT_THAT(
        ShareUtils::GetParametersFromUrl(link).value(),
        ElementsAre(Pair("body", EndsWith("u1%0AAds%20Status%3A%20Disable")), Pair("subject", "Help%20%26%20hints")));

    EXPECT_THAT(ShareUtils::GetParametersFromUrl("app://join?a=1&b=2=3&a=4#c=5").value(),
                ElementsAre(Pair("a", "4"), Pair("b", "2")));
    for (const char* bare : {"", "app://join", "app://join?", "app://join?a=1&b", "app://join#?a=1"})
        EXPECT_FALSE(ShareUtils::GetParametersFromUrl(bare)) << bare;
}

TEST_F(Library, PausesAndRestartsAnAnimationWithItsDelay) {
    Object& box = Scene::Create("Box");
    Tweens::MoveX(box, 60, 1).Eased(Ease::Linear).Delayed(0.5f).Named("slide");
    Wait(1);
    Utilities::StopAnimation(box);
    Wait(1);
    EXPECT_NEAR(box.localPosition.x, 30, 1.1);
    Utilities::PlayAnimation("slide");
    Wait(0.4);
    EXPECT_EQ(box.localPosition.x, 0);
    Wait(1.2);
    EXPECT_EQ(box.localPosition.x, 60);
}

Routine CountWaits(int* count) {
    WaitForSecondsReal wait(2);
    for (;; ++*count) co_await wait;
}

TEST_F(Library, ARealWaitRepeatsWhileAGameTimerStands) {
    int waits = 0;
    PemaroLibs::Timer timer(10);
    Scene::Create("Waiter").Add<Component>().StartRoutine(CountWaits(&waits));
    const auto ticking = app->onFrame.Subscribe([&] { timer.Update(); });
    Time::SetScale(0);
    Wait(4.5);
    EXPECT_EQ(waits, 2);
    EXPECT_FALSE(timer.IsReachLimitTime());
    Time::SetScale(1);
    Wait(1.1);
    EXPECT_TRUE(timer.IsReachLimitTime());
}

TEST_F(Library, TheStreamPlayerKeepsNineStreamsAndStopsANamesFirst) {
    using PemaroLibs::AudioManager;
    const std::string music = "MusicBG1";
    AudioManager::Init({music + ".mp3", "missing.mp3"});
    AudioManager::PlayEffect(music);
    Scene::Create("Audio").Add<AudioManager>();
    AudioManager::PlayEffect("missing");
    AudioManager::PlayEffect("unknown");
    EXPECT_THAT(heard, IsEmpty());

    AudioManager::PlayEffect(music);
    AudioManager::PlayEffect(music, 0.5f, 0.5f, 1.2f);
    AudioManager::SetIsMute(true);
    AudioManager::PlayEffect(music);
    EXPECT_THAT(heard, SizeIs(1));
    Wait(0.6);
    AudioManager::RemoveEffect(music);
    EXPECT_THAT(AudioManager::Streams().Playing(),
                ElementsAre(AllOf(Property(&Audio::Voice::Volume, 0.5f), Property(&Audio::Voice::Pitch, 1.2f))));

    AudioManager::SetIsMute(false);
    for (int i = 0; i < 9; ++i) AudioManager::PlayEffect(music);
    EXPECT_THAT(AudioManager::Streams().Playing(), AllOf(SizeIs(9), Each(Property(&Audio::Voice::Volume, 1))));
}

TEST_F(Library, TheSoundManagerOverlapsAClipAndReusesItsSources) {
    Scene::Create("Sounds").Add<SoundManager>();
    SoundManager::PlayEffect("unknown");
    SoundManager::PlayEffect("MusicBG1");
    Step();
    SoundManager::PlayEffect("MusicBG1");
    const auto sources = Scene::FindAll<AudioSource>();
    ASSERT_THAT(sources, SizeIs(2));
    EXPECT_TRUE(sources[0]->IsPlaying() && sources[1]->IsPlaying());
    SoundManager::RemoveEffect("MusicBG1");
    EXPECT_FALSE(sources[0]->IsPlaying() || sources[1]->IsPlaying());

    sources[0]->Owner().Destroy();
    Step();
    SoundManager::PlayEffect("MusicBG1");
    EXPECT_TRUE(sources[1]->IsPlaying());
    SoundManager::SetIsMute(true);
    SoundManager::PlayEffect("MusicBG1");
    EXPECT_THAT(heard, SizeIs(3));
}

TEST_F(Library, AParticlePoolTakesBackOnlyWhatHasDiedOut) {
    ParticlePooling pool(
        Template("Puff", [](Object& root) { root.Add<ParticleSystem>(std::vector<Emitter>{{.burst = 3}}); }));
    ParticleSystem& first = pool.Spawn();
    ParticleSystem& idle = pool.Spawn();
    EXPECT_NE(&first, &idle) << "nothing is taken back within a frame";
    first.Play();
    Step();
    EXPECT_EQ(&pool.Spawn(), &idle);
    Wait(1.5);
    EXPECT_EQ(&pool.Spawn(), &first);
    EXPECT_FALSE(idle.Owner().IsActive());
}

TEST_F(Library, TheButtonLetsGoWhileTheFingerIsOffIt) {
    Scene::Create("Sounds").Add<SoundManager>();
    const auto face = NewScreen().Plate(300, 150, White).At(0, 10).Solid().Named("Go");
    auto& button = face->Add<Button>();
    auto& feel = face->Add<PemaroLibs::UIComponent::AdvancedButton>();
    feel.graphic = face;
    feel.tints.push_back(face.As<Image>());
    feel.tintColor = Black;
    Step();

    using Touch = void (PointerListener::*)();
    const std::pair<Touch, bool> touches[] = {{&PointerListener::OnPointerDown, true},
                                              {&PointerListener::OnPointerExit, false},
                                              {&PointerListener::OnPointerEnter, true},
                                              {&PointerListener::OnPointerUp, false},
                                              {&PointerListener::OnPointerEnter, false}};
    for (const auto& [touch, pressed] : touches) {
        (feel.*touch)();
        Wait(0.2);
        EXPECT_EQ(face->AnchoredPosition().y, pressed ? -12 : 10);
        EXPECT_EQ(face.As<Image>().color, pressed ? Black : White);
    }
    button.interactable = false;
    TapAt({0, 0});
    EXPECT_THAT(heard, ElementsAre("button", "button", "ui_decline"));
}

TEST_F(Library, TheSettingsEditorWorksUntilItRemovesItself) {
    const auto screen = NewScreen();
    const Handle<StoredSettingsEditor> editor = screen->Add<StoredSettingsEditor>();
    editor->inputKey = screen.Field("Key", "");
    editor->inputValue = screen.Field("New", "");
    editor->inputCurrentValue = screen.Field("Now", "");
    editor->txtCurrentValueType = screen.Label("");
    editor->_slider = screen.Slider("Type");
    editor->_slider->max = 3;
    editor->inputKey->SetValue("level");
    Settings::SetInt("level", 4);

    const std::tuple<float, const char*, const char*, const char*> cases[] = {
        {1, "abc", "INT", "4"},     {1.9f, "12", "INT", "12"},     {2, "", "FLOAT", "NO DATA!!!"},
        {2, "0.5", "FLOAT", "0.5"}, {0, "high", "STRING", "high"}, {3, "1", "3", "DATA NOT FOUND!!!"}};
    for (const auto& [slider, typed, type, shown] : cases) {
        editor->_slider->SetValue(slider);
        editor->UpdateValueType();
        editor->inputValue->SetValue(typed);
        editor->OnEditValue();
        EXPECT_EQ(editor->txtCurrentValueType->text, type);
        EXPECT_EQ(editor->inputCurrentValue->Value(), shown);
    }
    Step();
    EXPECT_FALSE(editor);
}

TEST_F(Library, TheFrameRateDisplaySettlesAndRemovesItself) {
    Step();
    const Handle<FPSDisplay> display = Scene::Create("Fps").Add<FPSDisplay>();
    for (int frame = 0; frame < 100; ++frame) display->Update();
    EXPECT_THAT(Texts(), ElementsAre("16.7 ms (60 fps)"));
    EXPECT_EQ(display->GetFPSColor(50), display->debugColorGreen);
    EXPECT_EQ(display->GetFPSColor(40), display->debugColorYellow);
    EXPECT_EQ(display->GetFPSColor(35), display->debugColorRed);
    Step();
    EXPECT_FALSE(display);
}

TEST_F(Library, OnlyANarrowScreenShrinksTheLayout) {
    Object& camera = Scene::Create("Camera").Add<Camera>().Owner();
    const std::tuple<Screen::Metrics, float, bool> cases[] = {{{.size = {1080, 2400}, .dpi = 420}, 0.8f, false},
                                                              {{.size = {1536, 2048}, .dpi = 264}, 1, true}};
    for (const auto& [metrics, scale, tablet] : cases) {
        Screen::Set(metrics);
        EXPECT_FLOAT_EQ(Scene::Create("Layout").Add<ScreenScale>().Owner().localScale.x, scale);
        EXPECT_FLOAT_EQ(camera.Position().y, scale * 0.55f);
        EXPECT_EQ(ScreenScale::IsTablet(), tablet);
    }
}

TEST_F(Library, ThePoolColoursListsAndTakesBackLater) {
    auto& pool = Scene::Create("Pool").Add<PemaroLibs::GPoolManager>();
    const Template block("Block", [](Object& root) { root.Add<Image>(); });
    EXPECT_FALSE(pool.GetAllActiveBlock(block));
    const auto shown = pool.Spawn(block);
    const auto hidden = pool.Spawn(block);
    hidden->SetActive(false);
    pool.SetColorAll(block, Black);
    EXPECT_EQ(hidden->Require<Image>().color, Black);

    Time::SetScale(0);
    pool.Despawn(shown, 0.5f);
    Wait(0.4);
    EXPECT_THAT(pool.GetAllActiveBlock(block).value(), SizeIs(1));
    Wait(0.2);
    EXPECT_THAT(pool.GetAllActiveBlock(block).value(), IsEmpty());
}

TEST_F(Library, ARestoreHoldsTheOverlayUntilItTimesOut) {
    auto& overlay = Scene::Create("Busy").Add<PemaroLibs::RestorePanel>();
    EXPECT_FALSE(overlay.IsActive());
    overlay.Show("Restoring", true);
    overlay.InstantHide();
    Step(1750);
    EXPECT_THAT(Texts(), ElementsAre("Restoring"));
    Step();
    EXPECT_THAT(Texts(), ElementsAre("Time out"));
    Wait(1.1);
    EXPECT_FALSE(overlay.IsActive());

    overlay.Show("Buying");
    overlay.InstantHide();
    EXPECT_FALSE(overlay.IsActive());
}

TEST_F(Library, TheSparkleTwinklesAboveAndRightOfItsHome) {
    Object& sparkle = *NewScreen().Picture("Effects/Sparkle").At(100, 200);
    sparkle.Add<PemaroLibs::LightEffect>();
    Time::SetScale(0);
    for (int twinkle = 0; twinkle < 5; ++twinkle) {
        WaitUntil([&] { return sparkle.localScale.x == 0; }, 3);
        WaitUntil([&] { return sparkle.localScale.x > 0.45f; }, 4);
        EXPECT_THAT(sparkle.localPosition.x, AllOf(Gt(100), Le(115)));
        EXPECT_THAT(sparkle.localPosition.y, AllOf(Gt(200), Le(215)));
    }
}

}  // namespace
