/*
 * Builds the account panel in a column: a well with the profile and sign-in buttons, and a delete
 * button below it. It puts the sign-in component and the panel component on the column, then
 * stores the dialogs, buttons and captions in their fields, so that the two can work with them
 * once the layout is done.
 */
#include "social/ui/account/AccountLayout.h"

#include "social/signin/LoginManager.h"
#include "social/ui/ConfirmLayouts.h"
#include "social/ui/account/LoginButtons.h"
#include "social/ui/account/SocialLoginButtonManager.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;
using namespace Theme;

namespace {

// The dialogs are prepared as templates before any button exists. Designated initializers must
// keep the order in which the fields are declared, so moving a line inside the braces can stop it
// compiling.
void AddDialogs(SocialLoginButtonManager& panel, SocialBasicLoginButton& login) {
    panel.SwitchAccountConfirmNode = ConfirmTemplate({
        .title = "Switch account?",
        .icon = "Icons/Cloud",
        .body = "User:",
        .question = "This sign-in has progress of its own. It will replace the progress on this device.",
    });
    panel._deleteAccountConfirmNode = ConfirmTemplate({
        .title = "Delete account?",
        .icon = "Icons/Alert",
        .question = "Your levels, coins and boosters will be erased, here and in the cloud.",
        .hue = Red,
    });
    // The second dialog about deletion asks for a typed word. The question spells that word out
    // for the player, so the text has to change along with the word that is expected.
    panel._deleteAccountDoubleConfirmNode = ConfirmTemplate({
        .title = "Are you sure?",
        .icon = "Icons/HeartBroken",
        .question = "This cannot be undone. Type \"confirm\" to delete your account.",
        .hue = Red,
        .asksForWord = true,
    });
    login.CreateNewAccountWithNewProviderConfirmNode = ConfirmTemplate({
        .title = "New account?",
        .icon = "Icons/Avatar",
        .question = "Your account is linked to another sign-in. Start a new account with the progress on this device?",
    });
    // This one reports a result and leaves nothing to decide, hence "OK" and an empty second
    // caption.
    login.LoginFailedConfirmNode = ConfirmTemplate({
        .title = "Sign-in failed",
        .icon = "Icons/Alert",
        .question = "You were not signed in. Your progress on this device is safe.",
        .yes = "OK",
        .no = "",
        .hue = Orange,
    });
}

}  // namespace

// Adds both components first, because the dialogs and the buttons below are stored in them. The
// caller gets the panel and can reach its fields.
SocialLoginButtonManager& LayOutAccountPanel(Widget column, Action onProfile) {
    auto& login = column->Add<SocialFacebookLoginButton>();
    auto& panel = column->Add<SocialLoginButtonManager>();
    panel.ListenTo(LoginManager::I());
    AddDialogs(panel, login);
    // Stands in for a missing profile action. It does nothing once this provider is in use, so a
    // signed-in player is not asked again. It holds `login` by reference and must not outlive that
    // component.
    const Action offerSignIn = [&login] {
        if (!login.IsProviderInUse(login.Type())) login.OnSignInButtonClicked();
    };

    // One above the other, each as wide as the well, so that both captions fit at one size: the profile button
    // shows the player's name once they are signed in.
    constexpr Vec2 buttonSize{680, 130};
    const Widget well = column.Well(760, 480);
    well.Picture("Icons/Cloud", 130).Pinned(Align::TopLeft, 100, -80);
    well.Note("Signing in keeps your progress\nsafe on every device.", 40)
        .Sized(550, 110)
        .Aligned(Align::Left)
        .Pinned(Align::TopLeft, 460, -82);

    // The offset follows the button height: 130 + 40 gives 170. The well is 760 wide, which leaves
    // 80 beside buttons of 680.
    const Widget buttons = well.Column(20).Pinned(Align::Bottom, 0, buttonSize.y + 40);
    const Widget profile = buttons.Button("Setup Profile", Blue, onProfile ? onProfile : offerSignIn)
                               .Named("SetProfile")
                               .WithIcon("Glyphs/Person")
                               .Sized(buttonSize.x, buttonSize.y);
    panel.SetProfileButton = profile;
    panel.SetProfileText = profile.Caption();
    const Widget signIn = buttons.Button("Sign in", Green, &SocialBasicLoginButton::OnSignInButtonClicked)
                              .Named("SignInButton")
                              .WithIcon("Glyphs/Link")
                              .Sized(buttonSize.x, buttonSize.y);
    login.LoginButton = signIn;
    login.LoginButton_Text = signIn.Caption();

    panel._deleteAccountButton =
        column.TextButton("Delete account", &SocialLoginButtonManager::OnDeleteAccountClicked).Named("DeleteAccount");
    return panel;
}

}  // namespace SocialServices::Demo::Advance
