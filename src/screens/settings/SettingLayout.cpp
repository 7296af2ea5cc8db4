#include "engine/ui/Ui.h"
#include "level/states/StateManager.h"
#include "screens/settings/StateSetting.h"
#include "social/game/SocialAutoLogin.h"
#include "social/ui/account/AccountLayout.h"
#include "social/ui/account/SocialLoginButtonManager.h"

using namespace Engine;
using namespace Theme;

namespace {

/// The switches' glyphs are shown at the size they are drawn at, and the other icons of the row match them.
constexpr float optionIconSize = 128;

/// Returns the button's picture.
Widget Option(Widget row, std::string name, std::string caption, Art icon, Hue hue, Handler handler) {
    const Widget column = row.Column(14);
    const Widget button = column.Button("", hue, std::move(handler)).Named(std::move(name)).Sized(156, 176);
    column.Note(std::move(caption), 38);
    return button.Part("Face").Picture(std::move(icon), optionIconSize);
}

}  // namespace

void OptionsPopup::LayOutOptions(Widget popup) {
    const Widget row = popup.Well(760, 300).Row(24).At(0, -6);
    Sound = Option(row, "Sound", "Sound", SoundOn, Blue, &OptionsPopup::OnSoundClicked);
    Vibrate = Option(row, "Vibrate", "Vibrate", VibrateOn, Blue, &OptionsPopup::OnVibrateClicked);
    Option(row, "Rating", "Rate us", "Icons/Star", Purple, &OptionsPopup::OnRatingClicked);
    Option(row, "Leaderboard", "Ranking", "Icons/Trophy", Purple, &OptionsPopup::OnLeaderboardClicked);
}

void LayOutSetting(Object& root) {
    auto& setting = root.Add<StateSetting>();
    StateManager::I().StateSetting = setting;
    const Popup popup = setting.LayOutPopup("Settings");
    setting.Background = popup;
    popup.CloseButton(&StateSetting::OnCloseClicked);
    setting.LayOutOptions(popup);

    const Widget links = popup.Row(24);
    links.Button("Mail us", Orange, &StateSetting::OnMailUsClicked)
        .Named("MailUs")
        .WithIcon("Glyphs/Mail")
        .Sized(368, 140);
    links.Button("Privacy", Teal, &StateSetting::OnPrivacyPolicyClicked)
        .Named("PrivacyPolicy")
        .WithIcon("Glyphs/Shield")
        .Sized(368, 140);

    const Widget id = popup.Tappable("CopyUserID", 760, 190, &StateSetting::OnCopyUserIDClicked).Part("Face");
    const Widget card = id.Card(760, 190);
    // An id is one long word: wrapped after "Player ID:", it stays readable where one line would shrink it.
    setting.textPlayerID = card.Paragraph("", 0, 44).Stretched({24, 14, 124, 22});
    card.Card(88, 88, Blue).Pinned(Align::Right, -66, 4).Picture("Glyphs/Copy", 56);

    // The account panel hangs from the top of its place, which the popup gives up when it starts.
    const Widget place = popup.Group("AccountPlace").Pivoted(Align::Top);
    const Widget account = popup.Column(4).Named("Account").Pinned(Align::Top).Pivoted(Align::Top);
    setting.placeholderButton = place;
    setting.panelButtonFB = account;
    setting.SLoginButtonManager = SocialServices::Demo::Advance::LayOutAccountPanel(account);
    root.Add<SocialAutoLogin>().SLoginButtonManager = setting.SLoginButtonManager;

    // The panel keeps the size it has with the account panel in place, and what stands above that place stays put.
    Ui::Arrange(*account);
    place.Sized(account->Size().x, account->Size().y);
    Ui::Arrange(root);
    setting.NotFullSize = popup->Size();
    popup.Sized(setting.NotFullSize.x, setting.NotFullSize.y).Aligned(Align::Top);
}
