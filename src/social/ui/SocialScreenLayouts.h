#pragma once

#include "theme/Popup.h"

namespace SocialServices::Demo::Advance {

class SocialLeaderboardLayer;
class SocialSetupProfileManager;

/// The leaderboard screen as a popup on `root`. `onClose` is its close button; Setup gives the leave action.
SocialLeaderboardLayer& LayOutLeaderboardLayer(Engine::Object& root, Engine::Action onClose);
/// The profile popup on `root`; its host calls Setup.
SocialSetupProfileManager& LayOutSetupProfile(Engine::Object& root);
/// Holds one button of a choice, with the tick that marks it chosen beside it, out of reach of its grey. Lay the
/// button out in it; `MarkChosen` shows the tick.
Theme::Widget ChoiceSlot(Theme::Widget row, std::string name, float width, float height);
/// A red mark on the top right corner of a button.
Theme::Widget NotificationMark(Theme::Widget button);

}  // namespace SocialServices::Demo::Advance
