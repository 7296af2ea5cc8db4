#pragma once

#include <string>

/// What the offerwall button of any screen does: opens the wall behind the busy overlay and reports the click with
/// that location, or tells a player who is offline why not.
void OpenOfferwall(const std::string& location);
