#pragma once

#include "theme/Widget.h"

namespace MetaLayer::MissionPass {

/// What a season's theme changes: the name of the pass, its colours and its scenery.
struct PassLook {
    const char* title;
    Theme::Hue hue;
    Theme::Hue premium;
    const char* backdrop;
    Engine::Color trackColor;
};

const PassLook& LookOf(int theme);

// The parts that the panels share.
void LayOutCheckPointRow(Engine::Object& root, const PassLook& look);
void LayOutBonusBank(Theme::Widget list, const PassLook& look);
void LayOutButtonReplaceable(Engine::Object& root, const PassLook& look);

}  // namespace MetaLayer::MissionPass
