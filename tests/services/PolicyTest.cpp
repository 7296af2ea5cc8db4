/*
 * Opens the policy page from the shipped files and from a web address, and follows the loading
 * through the log and the visible texts. ShowPolicy takes its target from Url, so each test sets
 * that first, and HidePolicy ends the showing.
 */
#include "app/Scenes.h"
#include "engine/storage/Storage.h"
#include "services/PolicyController.h"
#include "support/ServicesPlay.h"

namespace {

using namespace Engine;
using namespace testing;

class PolicyTest : public ServicesPlay {
protected:
    PolicyTest() {
        RegisterTemplates();
        Scene::Build(BuildMainScene);
        Wait(0.2);
    }

    static PolicyController& Policy() { return *PolicyController::Instance; }

    // Matches the text anywhere in a line and counts over the whole log, so repeated actions raise
    // the number.
    std::ptrdiff_t CountLogged(std::string_view part) const {
        return std::ranges::count_if(Logged(),
                                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(PolicyTest, TheShippedPageOpensFromItsCopyThoughItHasNoPictureOrScript) {
    Policy().Url = "PrivacyPolicy.html";
    for (int showing = 1; showing <= 2; ++showing) {
        Policy().ShowPolicy();
        Step(3);
        EXPECT_THAT(Texts(), Contains("What the game stores"));
        // The log isn't cleared between rounds: a count equal to the round number means one more
        // line for each opening, the second included.
        EXPECT_EQ(CountLogged("PrivacyPolicy.jpg is skipped"), showing);
        EXPECT_EQ(CountLogged("PrivacyPolicy.js is skipped"), showing);
        EXPECT_EQ(CountLogged("ua=Oaken Drift"), 0) << "the agent goes to the page's message callback";
        EXPECT_EQ(CountLogged("CallFromJS[ua="), showing);
        Policy().HidePolicy();
        Step(2);
        EXPECT_THAT(Texts(), Not(Contains("What the game stores")));
    }
    // The page itself was copied to the storage folder, while the picture that was skipped left no
    // file there.
    EXPECT_TRUE(exists(Storage::Folder() / "PrivacyPolicy.html"));
    EXPECT_FALSE(exists(Storage::Folder() / "PrivacyPolicy.jpg"));
}

TEST_F(PolicyTest, AWebAddressOpensWithItsSpacesEscaped) {
    // With the web set to fail, the address is still reported as started, its space turned into
    // %20, and one error follows.
    Platform::Outcomes::Set("web", "fail");
    Policy().Url = "https://oakendrift.example/privacy policy.html";
    Policy().ShowPolicy();
    Step(3);
    EXPECT_EQ(CountLogged("CallOnStarted[https://oakendrift.example/privacy%20policy.html]"), 1);
    EXPECT_EQ(CountLogged("CallOnError["), 1);
    Policy().HidePolicy();
}

}  // namespace
