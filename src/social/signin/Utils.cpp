#include "social/signin/Utils.h"

#include "engine/core/WallClock.h"
#include "engine/storage/Settings.h"
#include "social/signin/LoginManager.h"
#include "social/signin/LoginProviders.h"

namespace SocialServices::Utils {

using namespace Engine;
using namespace SignInConst;

namespace {

const std::string typeKey = StoredKey(PLAYER_PREFS_LAST_SIGN_IN_KEY);
const std::string userIdKey = StoredKey(PLAYER_PREFS_LAST_CLOUD_USER_ID);

std::optional<SignInType> StoredType() {
    return ConvertToSignInType(Settings::GetString(typeKey));
}

// A guest sign-in may have followed a provider's, so the stored type does not tell whose tokens there are.
void DeleteRecord() {
    for (const auto& [type, field] : SignInUserKeys) {
        if (const auto provider = GetLoginProvider(type)) provider->DeleteInfo();
    }
    Settings::Delete(typeKey);
    Settings::Delete(userIdKey);
}

}  // namespace

std::int64_t CurrentTime() {
    return WallClock::UtcNow().UnixSeconds();
}

std::optional<LoginRecord> LastLoginInfo() {
    const std::optional<SignInType> type = StoredType();
    if (!type) return std::nullopt;
    const auto provider = GetLoginProvider(*type);
    return LoginRecord{type, Settings::GetString(userIdKey), provider ? provider->LoadInfo() : LoginItems()};
}

void SetLastLoginInfo(const std::optional<LoginRecord>& record) {
    if (!record) return DeleteRecord();
    const std::optional<SignInType> type = record->signInType ? record->signInType : StoredType();
    if (!type) return;

    Settings::SetString(typeKey, NameOf(*type));
    const std::string userId = LoginManager::IsLoggedIn() ? LoginManager::UserId() : record->userId;
    if (!userId.empty()) Settings::SetString(userIdKey, userId);
    if (const auto provider = GetLoginProvider(*type)) provider->SaveInfo(record->items);
}

std::unique_ptr<ILoginProvider> GetLoginProvider(SignInType type) {
    if (type == SignInType::Facebook) return std::make_unique<FacebookLogin>();
    if (type == SignInType::Apple) return std::make_unique<AppleLogin>();
    return nullptr;
}

}  // namespace SocialServices::Utils
