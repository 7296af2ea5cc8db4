/*
 * Runs the settings popup: it rewrites the player ID text while the canvas is enabled, opens the
 * mail and policy links, and tells the social login manager when the popup comes and goes. A tap
 * on the ID starts a countdown that Update() runs down, and the text is rebuilt from that
 * countdown, so nothing else has to reset the notice.
 */
#include "screens/settings/StateSetting.h"

#include "engine/core/TextForms.h"
#include "engine/resources/Assets.h"
#include "engine/system/Device.h"
#include "level/states/StateManager.h"
#include "screens/common/ExtensionMethods.h"
#include "screens/overlay/RestorePanel.h"
#include "services/PolicyController.h"
#include "services/ads/AdQualityManager.h"
#include "services/ads/AdsManager.h"
#include "services/framework/CloudAuth.h"
#include "social/ui/account/SocialLoginButtonManager.h"

using namespace Engine;
using AFramework::CloudService::CloudAuth;

namespace {

constexpr float copiedNoticeTime = 2;

std::string FeedbackBody() {
    // The manager can be empty, in which case the mail carries a blank user ID.
    const auto& adQuality = AdQualityManager::I;
    return fmt::format(
        "\n\n\n\n\nApp name: {}\nVersion: {}\nLanguage: {}\nModel: {}\nSystem version: {}\nUser ID: {}\nAds Status: {}",
        Device::AppName(), Device::AppVersion(), Device::LanguageName(), Device::Model(), Device::OperatingSystem(),
        adQuality ? adQuality->UserPseudoID() : "",
        AFramework::Ads::AdsManager::I().IsAdsRemoved() ? "Disable" : "Enable");
}

}  // namespace

void StateSetting::SendEmail() {
    // Subject and body are escaped because their spaces and line breaks would otherwise break the
    // link.
    Device::OpenLink(fmt::format("mailto:{}?subject={}&body={}", Assets::SettingText("policy.supportMail"),
                                 TextForms::EscapeUrl(Device::AppName() + " - Feedback"),
                                 TextForms::EscapeUrl(FeedbackBody())));
}

void StateSetting::Start() {
    panelButtonFB->SetPosition(placeholderButton->Position());
    placeholderButton->SetActive(false);
    Background->rect.sizeDelta = NotFullSize;
    Background->SetAnchoredPosition(NotFullPos);

    SLoginButtonManager->LoadingPanelShow = [](bool shown) {
        shown ? RestorePanel::I().Show(RestorePanel::timedText) : RestorePanel::I().InstantHide();
    };
}

void StateSetting::OnEnter(bool) {
    // The popup animates whatever the caller passed in.
    OptionsPopup::OnEnter(true);
    SLoginButtonManager->OnShow();
}

void StateSetting::OnExit(bool) {
    OptionsPopup::OnExit(true);
    SLoginButtonManager->OnDismiss();
}

void StateSetting::Update() {
    // Counts before the canvas check, so the notice also runs out while the canvas is disabled. It
    // stops at zero: 0.01 left and a 0.02 frame give 0, not -0.01.
    copiedShowTime = std::max(copiedShowTime - Time::Delta(Clock::Real), 0.0f);
    if (Canvas().IsEnabled()) UpdateTextPlayerID();
}

void StateSetting::UpdateTextPlayerID() {
    const std::string id = CloudAuth::userID();
    textPlayerID->text = id.empty()
                             ? "Player ID: Not Set"
                             : fmt::format("Player ID: {}\r\n{}", id, copiedShowTime > 0 ? "COPIED!" : "TAP TO COPY");
}

void StateSetting::OnCopyUserIDClicked() {
    const std::string id = CloudAuth::userID();
    // Without an ID nothing is copied and the notice does not start.
    if (id.empty()) return;
    copiedShowTime = copiedNoticeTime;
    ExtensionMethods::CopyToClipboard(id);
}

void StateSetting::OnPrivacyPolicyClicked() {
    if (PolicyController::Instance) return PolicyController::Instance->ShowPolicy();
    Device::OpenLink(fmt::format("https://{}/privacy-policy/", Assets::SettingText("policy.host")));
}

void StateSetting::OnCloseClicked() {
    StateManager::I().ExitPopUp();
}
