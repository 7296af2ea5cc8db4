#pragma once

#include <string_view>

#include "common/Json.h"

/// What this device has earned, paid and spent in coins and boosters since it last agreed with the cloud's copy. It is
/// kept as the difference from the balances of the copy that it agreed with, so it is stored in the same frame as the
/// balance that it changes, and it is laid on top of whichever copy the device takes next. Each push carries this
/// device's mark: the change counts as agreed once the push is known to have landed, from its answer or, when the
/// answer was lost or the game killed, from the mark in the copy.
namespace CloudWallet {

/// Whether the key of the cloud's copy is one of the balances.
bool Covers(std::string_view key);
/// Lays the change on the copy's balances and writes them to the device, which agrees with the copy from now on. A
/// balance that the copy lacks, or holds below 0, stays as it is. Where the device has never agreed with a copy, it
/// takes the copy's balance when `isCopyTheBase`, and otherwise keeps its own until its push lands.
void LayOn(const Json& serverData, bool isCopyTheBase);

/// Marks the map as this device's push and remembers what it holds. False, and nothing is pushed, while an earlier
/// push of this run is unanswered.
bool BeginPush(Json& progress);
/// After a failure the push may still have landed; the next copy that is read tells.
void EndPush(const Json& progress, bool written);
bool IsPushUnanswered();

/// For a wipe: the device agrees with no copy.
void Forget();

}  // namespace CloudWallet
