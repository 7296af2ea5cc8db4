/*
 * Shows a smoothed frame time and rate in a label that it builds when attached.
 */
#include "services/library/FPSDisplay.h"

#include "engine/system/Screen.h"
#include "theme/Widget.h"

using namespace Engine;

namespace {
constexpr float smoothing = 0.1f;
constexpr float goodRate = 50;
constexpr float poorRate = 35;
}  // namespace

void FPSDisplay::OnAttach() {
    // A fortieth of the screen's height in whole pixels, then in canvas units: 1334 gives 2668 /
    // 80 = 33 before the scaling.
    const float height = float(int(Screen::Size().y) * 2 / 80) / Screen::CanvasScale();
    Owner().Add<Canvas>(Theme::Layer::Overlay);
    label = Theme::Widget(Owner()).Label("", height).Sized(0, 0).Band(Align::Top, height).Aligned(Align::TopLeft);
}

void FPSDisplay::Update() {
    // Moves a tenth of the way to the newest frame: from 20 ms, a 30 ms frame gives 21 ms.
    deltaTime += (Time::Delta(Clock::Real) - deltaTime) * smoothing;
    const float fps = 1 / deltaTime;
    label->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, fps);
    label->color = GetFPSColor(fps);
}

Color FPSDisplay::GetFPSColor(float fps) const {
    return fps >= goodRate ? debugColorGreen : fps <= poorRate ? debugColorRed : debugColorYellow;
}
