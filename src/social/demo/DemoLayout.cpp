/*
 * Lays out the demonstration in code: a scene for the backdrop, one for the social services, one
 * for the home screen and one for each page or overlay. BuildSocialDemoScene makes the host
 * component first, then builds the pages and stores a handle to each in the host, which opens and
 * closes them from then on. The page components sit on the root object of their scene, so
 * switching that object off hides the whole page. Clicks go from the home buttons to the host's
 * methods, and from the account and leaderboard layouts to their page through a lambda.
 */
#include "social/core/SocialCore.h"
#include "social/demo/DemoSceneManager.h"
#include "social/demo/SocialDemoScenes.h"
#include "social/leaderboard/LeaderboardManager.h"
#include "social/ui/ConfirmLayouts.h"
#include "social/ui/NotificationDot.h"
#include "social/ui/SocialConfirmManager.h"
#include "social/ui/SocialLeaderboardLayer.h"
#include "social/ui/SocialScreenLayouts.h"
#include "social/ui/SocialServicesAdvanceManager.h"
#include "social/ui/SocialSetupProfileManager.h"
#include "social/ui/account/AccountLayout.h"
#include "social/ui/account/SocialLoginButtonManager.h"
#include "theme/Popup.h"

namespace SocialServices::Demo {

using namespace Engine;
using namespace Theme;
using namespace Advance;

namespace {

// Ten above the popups' layer, so that a question has a layer of its own and does not share one
// with the page that raised it.
constexpr int confirmLayer = Layer::Popup + 10;

void LayOutHome(DemoSceneManager& host, Widget root) {
    const Popup popup(*root, "Social demo", {.height = 1500, .hue = Green, .layer = Layer::Screen});
    popup.Background().Hidden();
    popup.Paragraph("Sign in, pick a name and a country, and climb the leaderboard.", 760, 46);

    const Widget card = popup.Well(760, 300);
    card.Picture("Icons/Star", 180).Pinned(Align::Left, 150, 0);
    card.Note("Score", 46).Pinned(Align::Left, 420, 60);
    // The host keeps this label because UpdateScoreText rewrites it; the "0" stands only until the
    // host's Start has run.
    host.ScoreText = card.Label("0", 110).FixedDigits().Pinned(Align::Left, 420, -40);

    const Widget adds = popup.Row(30);
    adds.Button("+1", Orange, &DemoSceneManager::OnAddOneClicked).Named("AddOne").Sized(360, 160);
    adds.Button("+5", Orange, &DemoSceneManager::OnAddFiveClicked).Named("AddFive").Sized(360, 160);

    const Widget leaderboard = popup.Button("Leaderboard", Purple, &DemoSceneManager::OnLeaderboardClicked)
                                   .WithIcon("Icons/Trophy")
                                   .Sized(760, 170);
    // The key ties this dot to the leaderboard's notifications. The host later finds the dot by
    // searching the children of the button, so the mark has to stay beneath it.
    NotificationMark(leaderboard)->Require<NotificationDot>().NotificationKey =
        NotificationDot::NotificationType::SocialLeaderboard;
    host.LeaderboardButton = leaderboard;
    const Widget setting =
        popup.Button("Account", Teal, &DemoSceneManager::OnSettingClicked).WithIcon("Glyphs/Gear").Sized(760, 170);
    NotificationMark(setting);
    host.SettingButton = setting;
}

DemoLoginPanel& LayOutAccountPage(Object& root) {
    const Popup popup(root, "Account", {.hue = Teal});
    auto& page = root.Add<DemoLoginPanel>();
    popup.CloseButton(&DemoLoginPanel::OnCloseClicked);
    // The lambda holds the page by reference, so the panel must not outlive it; both belong to the
    // same root object.
    page.SLoginButtonManager =
        LayOutAccountPanel(popup.Column(4).Named("Account"), [&page] { page.OnSetupProfileClicked(); });
    return page;
}

DemoConfirmPopup& LayOutConfirmPage(Object& root) {
    const Widget canvas = Widget(root).Stretched().Canvas("Confirm", confirmLayer);
    canvas.Dim();
    auto& page = root.Add<DemoConfirmPopup>();
    // The manager sits on a group inside the canvas while the page sits on the root, so closing
    // the page takes the dimmed background away together with the dialogs.
    page.ConfirmManager = canvas.Group("Dialogs").Stretched()->Add<SocialConfirmManager>();
    return page;
}

Object& LayOutBusyOverlay(Object& root) {
    const Widget canvas = Widget(root).Stretched().Canvas("Busy", Layer::Overlay);
    canvas.Dim();
    const Widget column = canvas.Column(40);
    column.Picture("Effects/Spinner", 300);
    column.Label("Please wait...", 64);
    return root;
}

}  // namespace

void BuildSocialDemoScene() {
    Widget(Scene::Create("Scenery")).Stretched().Canvas("Backdrop", Layer::Screen).Backdrop("Scenes/Home");
    Object& social = Scene::Create("Social");
    AddSocialCore(social);
    social.Add<LeaderboardManager>();
    social.Add<SocialServicesAdvanceManager>();

    Object& home = Scene::Create("Demo");
    // The host has to exist before the layout, which writes the score label and both buttons into
    // it. Its Awake follows the page handles without checking them, so the handles set below must
    // be in place before Awake runs.
    auto& host = home.Add<DemoSceneManager>();
    LayOutHome(host, home);

    host.LoginPanel = LayOutAccountPage(Scene::Create("Setting"));
    auto& profile = Scene::Create("Profile");
    auto& profilePage = profile.Add<DemoSetProfileLayer>();
    profilePage.SetupProfileManager = LayOutSetupProfile(profile);
    host.SetProfilePanel = profilePage;

    auto& leaderboard = Scene::Create("Leaderboard");
    auto& leaderboardPage = leaderboard.Add<DemoLeaderboardLayer>();
    leaderboardPage.SocialLeaderboardLayer =
        LayOutLeaderboardLayer(leaderboard, [&leaderboardPage] { leaderboardPage.OnCloseButtonClicked(); });
    host.LeaderboardLayer = leaderboardPage;
    // The template is written through the page's handle to the layer, so it can only be set after
    // the layer has been laid out above.
    leaderboardPage.SocialLeaderboardLayer->WaitingForLeaderboardConfirmNode = ConfirmTemplate({
        .title = "Sign in first",
        .icon = "Icons/Trophy",
        .question = "The leaderboard needs an account. Wait a moment while we sign you in.",
        .yes = "OK",
        .no = "",
    });

    host.ConfirmPopup = LayOutConfirmPage(Scene::Create("ConfirmPopup"));
    host.FullLoadingPanel = LayOutBusyOverlay(Scene::Create("FullLoading"));
}

}  // namespace SocialServices::Demo
