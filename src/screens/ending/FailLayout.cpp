/*
 * Builds the popup of a lost level: a sad mascot breathing before a glow, a swaying broken heart,
 * a line of encouragement and two buttons wired to StateFail. The content is the same at each
 * opening, so StateFail holds no handles to these widgets.
 */
#include "screens/ending/StateFail.h"
#include "theme/Flourish.h"

using namespace Engine;
using Theme::Widget;

void LayOutFail(Object& root) {
    auto& fanfare = root.Add<Theme::Fanfare>();
    const auto popup = root.Add<StateFail>().LayOutPopup("Level Failed", {.hue = Theme::Red, .spacing = 26});

    const Widget stage = popup.Group("Stage").Sized(760, 500);
    stage.Picture("Effects/Glow", 760).Tinted(Theme::Blue.main.WithAlpha(0.55f));
    Theme::Breathing(stage.Picture("Items/MascotSad", 520).Pivoted({0.5f, 0.08f}).At(0, -200), 0.015f, 2.4f);
    fanfare.Pop(Theme::Swaying(stage.Picture("Icons/HeartBroken", 180).At(250, 140), 8, 2.4f), 0.3f);

    popup.Note("Don't give up, try again!", 52);
    popup.Button("Restart", Theme::Green, &StateFail::OnRestartClicked).WithIcon("Glyphs/Restart");
    popup.Button("Home", Theme::Orange, &StateFail::OnHomeClicked).WithIcon("Glyphs/Home").Sized(460, 146);
}
