#include "social/demo/SocialDemoScenes.h"

namespace SocialServices::Demo {

void BuildSocialBasicScene() {}

}  // namespace SocialServices::Demo
