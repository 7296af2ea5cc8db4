#pragma once

#include "platform/analytics/EventParameters.h"

namespace AFramework::Ads {

/// Appends what a revenue event ends with: the amount, and where the player stands.
void AddRevenueAndProgress(Platform::EventParameters& parameters, double dollars);

/// As analytics knows the mediation network.
std::string MediationName();

}  // namespace AFramework::Ads
