#include "social/ui/SocialSetupProfileManager.h"

#include "social/core/UserManager.h"
#include "social/save/SocialServicesConstant.h"

namespace SocialServices::Demo::Advance {

bool SocialSetupProfileManager::NeedToSetProfile() {
    return SocialServicesConstant::IsEnabled() && UserManager::HasDocument() &&
           !(UserManager::HasField(UserField::displayName) && UserManager::HasField(UserField::country));
}

void SocialSetupProfileManager::DetectAndSetCountryIfExist(Done callback) {
    Answer(callback, false);
    throw std::logic_error("SocialSetupProfileManager: You must first call Setup(...)");
}

}  // namespace SocialServices::Demo::Advance
