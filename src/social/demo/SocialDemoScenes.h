#pragma once

namespace SocialServices::Demo {

/// The scene "social-demo": sign-in, profile, a score and the leaderboard screen, without a game.
void BuildSocialDemoScene();
/// The scene "social-basic": every social client, page by page.
void BuildSocialBasicScene();

}  // namespace SocialServices::Demo
