#pragma once

#include <string>

#include "engine/core/Event.h"

/// The day's ration of videos that pay coins. The shop and the continue popup draw on the same one.
namespace FreeCoinVideos {

inline constexpr char VIDEO_COIN_KEY[] = "VideoCoin";
inline constexpr char VIDEO_COIN_COUNT[] = "VideoCoinCount";
inline constexpr int perDay = 10;
inline constexpr int reward = 10;

int Left();
/// Gives a new ration when the last video was on an earlier day.
void RenewIfDue();
/// The time until then, as "05:04:03".
std::string Countdown();
/// Shows a video. When it was watched to its end, pays and counts it, and then calls back.
void Watch(Engine::Action onPaid);

}  // namespace FreeCoinVideos
