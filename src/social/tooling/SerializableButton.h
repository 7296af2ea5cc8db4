#pragma once

#include <string>

namespace SocialServices::GUI {

/// An entry of the tooling's window.
struct SerializableButton {
    std::string Name;
};

}  // namespace SocialServices::GUI
