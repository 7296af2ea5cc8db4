/*
 * Lowers the listed rectangles at start, by 100 when the safe area and the screen differ in
 * height, otherwise by 20.
 */
#include "screens/common/UIShifter.h"

#include "engine/system/Screen.h"

using namespace Engine;

namespace {

constexpr float plainShift = 20;
constexpr float notchShift = 100;

}  // namespace

void UIShifter::Start() {
    const bool hasNotch = Screen::SafeArea().Size().y != Screen::Size().y;
    for (Object& rect : uiNeedShift) rect.localPosition.y -= hasNotch ? notchShift : plainShift;
}
