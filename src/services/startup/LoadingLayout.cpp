/*
 * Builds the loading screen in code: a title, a parade of toys and a progress bar, with a welcome
 * panel on a canvas above them. LayOutLoading adds the SceneLoader first and then hands it the
 * welcome panel, which the loader hides when Accept is clicked.
 */
#include "level/data/GameData.h"
#include "screens/common/LightEffect.h"
#include "services/startup/SceneLoader.h"
#include "theme/Widget.h"

using namespace Engine;
using namespace Theme;

namespace {

constexpr char32_t paradeToys[] = {U'🍎', U'🐸', U'🚀', U'🐥', U'🍩'};

// The movement starts from the height the widget has at the call, so place the widget first. With
// Yoyo it swings between that height and the given distance above it.
void Bob(Widget widget, float height, float seconds, float delay = 0) {
    Tweens::LocalMoveY(*widget, widget->localPosition.y + height, seconds)
        .Eased(Ease::InOutSine)
        .Delayed(delay)
        .Looped(Tween::Forever, Tween::Loop::Yoyo);
}

/// Returns the safe area.
Widget LayOutTitle(Widget canvas) {
    canvas.Backdrop("Scenes/Home");
    const Widget area = canvas.SafeArea();
    const Widget title = area.Group("Title").Pinned({0.5f, 0.79f});
    title.Rays(1250, White);
    Bob(title.Picture("Logo", 920), 22, 1.4f);
    LightEffect::Scatter(title, 6, 380);
    return area;
}

void LayOutProgress(Widget area) {
    area.Picture("Items/Mascot", 560).Pinned(Align::Bottom, 0, 700);
    // Places run from -2 to 2, so the toys stand at x -320, -160, 0, 160 and 320 and start 0 to
    // 0.4 seconds apart, as a wave.
    for (int place = -2; const char32_t toy : paradeToys) {
        const Widget picture = area.Picture(Sprite::Emoji(toy), 130).Pinned(Align::Bottom, float(place) * 160, 280);
        Bob(picture, 44, 0.32f, float(place++ + 2) * 0.1f);
    }

    const Widget bar = area.Bar(820, 88).Pinned(Align::Bottom, 0, 140);
    bar.Caption().As<Text>().text = "Loading...";
    // Nearly full when a usual start is over, with the rest kept for a slow one.
    auto& fill = bar.Part("Fill").As<Image>();
    fill.fillAmount = 0.08f;
    // The bar follows the clock, not the real load: one second to HeldProgress, then four more to
    // full, the same limits that SceneLoader waits by.
    Tweens::Fill(fill, Scene::HeldProgress, SceneLoader::leastSeconds).OnComplete([&fill] {
        Tweens::Fill(fill, 1, SceneLoader::longestWaitSeconds);
    });
}

/// It stands above the consent form, so that a new player meets the two one after the other.
Widget LayOutWelcome(Widget root) {
    const Widget welcome = root.Canvas("Welcome", Layer::System + 1);
    const Widget area = LayOutTitle(welcome);
    area.Picture("Items/Mascot", 440).Pinned(Align::Bottom, 0, 930);

    const Widget panel = area.Panel(920, 680).Pinned(Align::Bottom, 0, 400);
    panel.Label("Welcome!", 84).At(0, 215);
    panel.Paragraph("By playing you accept our privacy policy. You can read it any time in Settings.", 640, 44)
        .At(0, 55);
    panel.Button("Accept", Green, &SceneLoader::AcceptClicked).Named("Loading/Accept").At(0, -160);
    return welcome;
}

}  // namespace

void LayOutLoading(Object& root) {
    auto& loader = root.Add<SceneLoader>();
    root.Add<Canvas>(Layer::Screen);
    LayOutProgress(LayOutTitle(root));
    loader.firstSplashPanel = LayOutWelcome(root);
    // The panel is built on every start and merely hidden when it is not the first, so the
    // loader's handle is set either way.
    loader.firstSplashPanel->SetActive(GameData::IsFirstSplash());
}
