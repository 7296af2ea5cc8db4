#pragma once

#include "screens/settings/OptionsPopup.h"

namespace SocialServices::Demo::Advance {
class SocialLoginButtonManager;
}

/// The home screen's settings: the switches, the player's id and account, feedback and the privacy policy.
class StateSetting final : public OptionsPopup {
public:
    /// Opens a mail to support, with what they need to know about the device.
    static void SendEmail();

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void UpdateTextPlayerID();

    void OnCloseClicked();
    void OnMailUsClicked() { SendEmail(); }
    void OnCopyUserIDClicked();
    void OnPrivacyPolicyClicked();

    /// The popup's panel.
    Engine::Handle<Engine::Object> Background;
    /// Keeps the account panel's place in the popup until the popup starts.
    Engine::Handle<Engine::Object> placeholderButton;
    Engine::Handle<Engine::Object> panelButtonFB;
    Engine::Handle<Engine::Text> textPlayerID;
    /// What the panel is given when the popup starts.
    Engine::Vec2 NotFullSize{0};
    Engine::Vec2 NotFullPos{0};
    Engine::Handle<SocialServices::Demo::Advance::SocialLoginButtonManager> SLoginButtonManager;

private:
    void Start() override;
    void Update() override;

    float copiedShowTime = 0;
};

void LayOutSetting(Engine::Object& root);
