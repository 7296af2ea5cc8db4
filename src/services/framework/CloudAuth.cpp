#include "services/framework/CloudAuth.h"

#include "platform/cloud/CloudConnection.h"
#include "services/framework/CloudInstance.h"

namespace AFramework::CloudService {

std::string CloudAuth::userID() {
    if (!Platform::CloudConnection::Exists()) return "";
    const auto user = Platform::CloudConnection::Instance().Auth().CurrentUser();
    return user ? user->userId : "";
}

void CloudAuth::Awake() {
    CloudInstance::ChecAndTryInit(SignInAnonymously);
}

}  // namespace AFramework::CloudService
