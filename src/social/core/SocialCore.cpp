/*
 * Puts the whole core on one object, the logger first. Its settings are filled in at once, because
 * until then Logger drops every line, including those of the components added after it.
 */
#include "social/core/SocialCore.h"

#include "social/core/CloudAppManager.h"
#include "social/core/CloudDocumentManager.h"
#include "social/core/CloudFunctionManager.h"
#include "social/core/Logger.h"
#include "social/core/UserManager.h"
#include "social/signin/FacebookManager.h"
#include "social/signin/LoginManager.h"

namespace SocialServices {

void AddSocialCore(Engine::Object& object) {
    object.Add<Logger>().Setting = SocialServicesScriptable::Shipped();
    object.Add<CloudAppManager>();
    object.Add<CloudDocumentManager>();
    object.Add<CloudFunctionManager>();
    object.Add<UserManager>();
    object.Add<LoginManager>();
    object.Add<FacebookManager>();
}

}  // namespace SocialServices
