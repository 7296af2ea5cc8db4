#pragma once

#include "engine/scene/Template.h"
#include "theme/Palette.h"

namespace SocialServices::Demo::Advance {

struct ConfirmLook {
    std::string title;
    /// Under assets/Art/.
    std::string icon;
    /// What SetBodyText fills in; it has a card of its own, unless it is empty.
    std::string body = {};
    std::string question;
    std::string yes = "Yes";
    /// Empty: no such button.
    std::string no = "No";
    /// Red also marks Yes as the dangerous answer.
    Theme::Hue hue = Theme::Teal;
    /// Makes it a SocialDeleteConfirmNode.
    bool asksForWord = false;
};

/// A dialog for SocialConfirmManager::Show.
Engine::Template ConfirmTemplate(ConfirmLook look);

}  // namespace SocialServices::Demo::Advance
