/*
 * Drives two parts of the social interface in a played scene: dots that switch their owner object
 * on or off from a stored flag or a condition, and a confirm host that opens one dialog at a time.
 * Both are reached largely through static calls, so a test puts its dots or its host in the scene
 * first and then looks at what those calls changed there. The confirm tests read the outcome from
 * a list that the host's callback fills.
 */
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "social/ui/ConfirmLayouts.h"
#include "social/ui/NotificationDot.h"
#include "social/ui/SocialConfirmManager.h"
#include "social/ui/SocialConfirmNode.h"
#include "support/ScenePlay.h"

using namespace Engine;
using namespace SocialServices::Demo::Advance;
using DotType = NotificationDot::NotificationType;
using testing::ElementsAre;

namespace {

class Dots : public ScenePlay {
protected:
    static Handle<NotificationDot> Dot(DotType type, std::string customKey = {}) {
        auto& dot = Scene::Create("Dot").Add<NotificationDot>();
        dot.NotificationKey = type;
        dot.CustomNotificationKey = std::move(customKey);
        return dot;
    }
};

TEST_F(Dots, ASeenFlagHidesItsTypeAtOnceAndAConditionAtTheNextRefresh) {
    Handle<NotificationDot> leaderboard, gift, blank, conditional;
    Scene::Build([&] {
        leaderboard = Dot(DotType::SocialLeaderboard);
        gift = Dot(DotType::Custom, "gift");
        blank = Dot(DotType::Custom);
        conditional = Dot(DotType::Nope);
    });
    bool condition = true;
    conditional->SetAdditiveTriggerFunc([&] { return condition; });
    for (const auto& dot : {leaderboard, gift, blank, conditional}) EXPECT_TRUE(dot->Owner().IsActive());

    // The stored flag means seen, so it is the reverse of the status: passing false writes 1 under
    // the type's name and hides the dot at once.
    NotificationDot::SetNotificationStatus(DotType::SocialLeaderboard, false);
    EXPECT_EQ(Settings::GetInt("NotificationCenter_SocialLeaderboard"), 1);
    EXPECT_FALSE(leaderboard->Owner().IsActive());

    // A call by type does not reach a Custom dot, whose flag is kept under its own key. Hiding
    // "gift" takes the call on the dot itself, further down.
    NotificationDot::SetNotificationStatus(DotType::Custom, false);
    NotificationDot::SetNotificationStatus(DotType::Nope, false);
    blank->SetNotificationStatus(false);
    EXPECT_TRUE(gift->Owner().IsActive());
    EXPECT_TRUE(blank->Owner().IsActive());
    gift->SetNotificationStatus(false);
    EXPECT_EQ(Settings::GetInt("NotificationCenter_gift"), 1);
    EXPECT_FALSE(gift->Owner().IsActive());

    // The condition is asked for, not watched: changing the variable leaves the dot active until a
    // refresh evaluates the function again.
    condition = false;
    EXPECT_TRUE(conditional->Owner().IsActive());
    NotificationDot::RefreshAllNotificationDots();
    EXPECT_FALSE(conditional->Owner().IsActive());

    NotificationDot::SetNotificationStatus(DotType::SocialLeaderboard, true);
    EXPECT_TRUE(leaderboard->Owner().IsActive());
}

/// A confirm host whose popup is only noted as open or shut.
class Confirm : public ScenePlay {
protected:
    Confirm() {
        Scene::Build([&] {
            host = Scene::Create("Host").Add<SocialConfirmManager>();
            host->Setup([this](bool shown) { popup.push_back(shown); });
        });
    }

    static SocialConfirmNode& Current() { return *Scene::Find<SocialConfirmNode>(); }
    static void Press(const Handle<Button>& button) { button->onClick.Raise(); }

    Handle<SocialConfirmManager> host;
    std::vector<bool> popup;
};

TEST_F(Confirm, OnlyTheLastDialogShowsAndItsAnswerRunsOnce) {
    const Template first = ConfirmTemplate({.title = "First", .icon = "Icons/Alert", .question = "?"});
    const Template second = ConfirmTemplate({.title = "Second", .icon = "Icons/Alert", .question = "?"});
    std::vector<std::string> answers;
    SocialConfirmManager::Show(first);
    // YesAction is one static slot shared by all dialogs, so the second assignment replaces the
    // first, and "first" can no longer be answered.
    SocialConfirmManager::YesAction = [&] { answers.push_back("first"); };
    SocialConfirmManager::Show(second);
    SocialConfirmManager::YesAction = [&] { answers.push_back("second"); };
    Step();
    EXPECT_EQ(Scene::FindAll<SocialConfirmNode>().size(), 1u);

    SocialConfirmNode& node = Current();
    Press(node.YesButton);
    // The first press has emptied YesAction, so this one adds no answer and no further popup note:
    // two shows and one close give true, true, false.
    Press(node.YesButton);
    EXPECT_THAT(answers, ElementsAre("second"));
    EXPECT_FALSE(SocialConfirmManager::YesAction);
    EXPECT_THAT(popup, ElementsAre(true, true, false));
}

TEST_F(Confirm, TheTypedWordUnlocksYesInAnyCaseButNotWithABlank) {
    SocialConfirmManager::Show(
        ConfirmTemplate({.title = "Sure?", .icon = "Icons/Alert", .question = "?", .asksForWord = true}));
    Step();
    auto& node = *Scene::Find<SocialDeleteConfirmNode>();
    for (const auto& [typed, isUsable] :
         {std::pair{"", false}, {"Confirm", true}, {"CONFIRM", true}, {"confirm ", false}, {"confirms", false}}) {
        // The whole text is compared without regard to case and without trimming, so "confirm "
        // with its trailing blank stays locked. The last two entries also show that a button
        // already unlocked is locked again.
        node._confirmTextField->SetValue(typed);
        node.OnInputTextFieldChanged();
        EXPECT_EQ(node.YesButton->interactable, isUsable) << typed;
    }
}

// Uses no fixture, so no host is set up here. As Show is static, the test also relies on the hosts
// of earlier tests being gone.
TEST(ConfirmHost, RefusesToShowBeforeItIsSetUp) {
    EXPECT_THROW(SocialConfirmManager::Show(ConfirmTemplate({.title = "No host"})), std::logic_error);
}

}  // namespace
