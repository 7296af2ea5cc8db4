#pragma once

#include "social/save/SocialServicesConstant.h"

namespace SocialServices::Demo::Advance {

/// The demonstrations' countries: 179 codes by their English names, in the order of the names, and last "OTH".
const Countries& DemoCountries();

}  // namespace SocialServices::Demo::Advance
