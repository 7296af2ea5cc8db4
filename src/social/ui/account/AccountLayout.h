#pragma once

#include "theme/Widget.h"

namespace SocialServices::Demo::Advance {

class SocialLoginButtonManager;

/// Fills a column, 760 wide, with the account panel and binds it to the scene's LoginManager, which must exist.
/// `onProfile` is what a tap on the player's name does; by default it offers to sign in, which brings a name.
SocialLoginButtonManager& LayOutAccountPanel(Theme::Widget column, Engine::Action onProfile = {});

}  // namespace SocialServices::Demo::Advance
