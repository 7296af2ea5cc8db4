#include <filesystem>

#include "social/clients/SocialClientPlay.h"
#include "social/share/ShareManager.h"

namespace {

using namespace SocialServices;
using Share::ShareConfig;

class ShareClient : public SocialClientPlay {
protected:
    /// Whether it answers inside the call, and with no link.
    bool AnswersNoLinkAtOnce() {
        std::optional<std::optional<std::string>> answer;
        share.GenerateLink("oakendrift.example", "https://oakendrift.example/invite",
                           [&](std::optional<std::string> link) { answer = std::move(link); });
        return answer && !*answer;
    }

    ShareManager& share = Engine::Scene::Create("Share").Add<ShareManager>();
};

TEST_F(ShareClient, NoLinkIsMadeAndOnlyAPlayerWhoIsNotSignedInIsToldWhy) {
    share.Init();
    share.Init();
    EXPECT_TRUE(share.IsInit());

    EXPECT_TRUE(AnswersNoLinkAtOnce());
    EXPECT_THAT(Logged(), testing::Contains("GenerateLink: sign in to the cloud first."));

    Become("ann");
    const std::size_t lines = Logged().size();
    EXPECT_TRUE(AnswersNoLinkAtOnce());
    EXPECT_EQ(Logged().size(), lines);
}

TEST(ShareConfig, FindsTheCallersOwnSourceFileWhileItIsThere) {
    // A compiler cache shared between checkouts can hand us an object built in another one, whose file may be gone.
    const std::string here = std::source_location::current().file_name();
    const std::optional<std::string> expected = std::filesystem::exists(here) ? std::optional(here) : std::nullopt;
    EXPECT_EQ(ShareConfig::ResolvePluginFile(), expected);
}

}  // namespace
