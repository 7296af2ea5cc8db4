/*
 * Opens the game's store page and keeps a stored flag that it was asked to.
 */
#include "screens/settings/RatingCotroller.h"

#include <fmt/format.h>

#include "engine/resources/Assets.h"
#include "engine/storage/Settings.h"
#include "engine/system/Device.h"

using namespace Engine;

namespace {

constexpr char ratedKey[] = "rate";

}  // namespace

bool RatingCotroller::isRated() {
    return Settings::GetInt(ratedKey) == 1;
}

void RatingCotroller::Rate() {
    // The flag records the visit, not a rating given. Later calls open the page again but leave
    // the flag alone.
    RedirectRate();
    if (!isRated()) Settings::SetInt(ratedKey, 1);
}

void RatingCotroller::RedirectRate() {
    Device::OpenLink(fmt::format("https://{}/store/apps/details?id={}", Assets::SettingText("rating.storeHost"),
                                 Device::AppIdentifier()));
}
