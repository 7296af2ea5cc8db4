#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace Theme {

/// A family of colours with its own button, bar and ribbon art.
struct Hue {
    std::string_view name;
    Engine::Color main;
    /// Of outlines and of a button's lip.
    Engine::Color dark;
};

/// Go on, buy, claim.
inline constexpr Hue Green{"Green", Engine::Color::Hex(0x5FCB2E), Engine::Color::Hex(0x2B7A1A)};
/// The second choice.
inline constexpr Hue Orange{"Orange", Engine::Color::Hex(0xFF9F1C), Engine::Color::Hex(0xA8500A)};
/// Tools and switches.
inline constexpr Hue Blue{"Blue", Engine::Color::Hex(0x2FA4F5), Engine::Color::Hex(0x14549E)};
/// Close, give up, delete.
inline constexpr Hue Red{"Red", Engine::Color::Hex(0xF2484B), Engine::Color::Hex(0x931C32)};
/// Videos and premium things.
inline constexpr Hue Purple{"Purple", Engine::Color::Hex(0x9B5DE5), Engine::Color::Hex(0x532693)};
inline constexpr Hue Teal{"Teal", Engine::Color::Hex(0x22B5C9), Engine::Color::Hex(0x0C6280)};
inline constexpr Hue Gold{"Gold", Engine::Color::Hex(0xFFCB2E), Engine::Color::Hex(0xA8680A)};
inline constexpr Hue Grey{"Grey", Engine::Color::Hex(0xADA8C2), Engine::Color::Hex(0x5E5878)};

inline constexpr Engine::Color Ink = Engine::Color::Hex(0x3B2352);
inline constexpr Engine::Color Cream = Engine::Color::Hex(0xFFF4DC);
/// Running text on cream.
inline constexpr Engine::Color Cocoa = Engine::Color::Hex(0x74431F);

/// Canvas orders, from the back to the front.
namespace Layer {
inline constexpr int Screen = 0;
inline constexpr int Popup = 100;
/// What flies over the popups: coins, rewards.
inline constexpr int Effects = 200;
inline constexpr int Banner = 300;
inline constexpr int Shield = 400;
/// The busy overlay and messages.
inline constexpr int Overlay = 500;
/// Sheets of the device: the store, ads, sign-in.
inline constexpr int System = 1000;
/// An open drop-down list.
inline constexpr int Menu = 1100;
}  // namespace Layer

/// The least that a finger can hit, in canvas units.
inline constexpr float TouchSize = 110;

}  // namespace Theme
