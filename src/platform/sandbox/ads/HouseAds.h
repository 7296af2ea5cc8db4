#pragma once

#include "theme/Widget.h"

namespace Platform {

/// What the ad sandboxes advertise: things from the game's own world, which nobody can buy.
struct HouseAd {
    const char* headline;
    const char* pitch;
    const char* picture;
    const char* backdrop;
    Theme::Hue hue;
    /// US dollars for one showing.
    double price;

    /// They take turns.
    static const HouseAd& Number(int turn);
};

struct FullScreenAd {
    const HouseAd& ad;
    /// Longer, and the player may give it up before its end.
    bool isRewarded = false;
    Engine::Action onClick;
    /// The sheet has gone.
    std::function<void(bool watchedToEnd)> onClosed;
};

/// Opens a sheet with a countdown, after which "Sandbox/Close" appears. Until then a rewarded ad has "Sandbox/Decline".
void ShowFullScreen(FullScreenAd showing);

/// A strip along the top or bottom of the screen, on a new root object. Its button is "Sandbox/Banner".
Engine::Object& CreateBanner(const HouseAd& ad, Engine::Vec2 side, Engine::Action onClick);

}  // namespace Platform
