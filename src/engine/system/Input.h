#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

/// The one finger and the keys, as they stand in this frame.
namespace Engine::Input {

/// A letter key is its capital: `Key{'S'}`.
enum class Key : char { Backspace = '\b', Enter = '\n', Back = 27 };

/// The finger touched in this frame.
bool PointerDown();
/// The finger lifted in this frame; never the frame in which it touched.
bool PointerUp();
bool PointerHeld();
/// In pixels from the bottom left.
Vec2 PointerPosition();
/// Notches of the wheel, positive away from the player.
float Wheel();

bool KeyDown(Key key);
/// What was typed in this frame, as UTF-8; Backspace and Enter stand in it as their characters.
const std::string& Typed();

// For the window and the driver. What they feed is seen from the next frame.
void FeedPointer(Vec2 position, bool held);
void FeedWheel(float notches);
void FeedKey(Key key);
void FeedText(std::string_view text);

// For the main loop.
void BeginFrame();
void Reset();

}  // namespace Engine::Input
