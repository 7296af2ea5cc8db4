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

    Engine::Handle<Engine::Text> textPlayerID;
    Engine::Handle<SocialServices::Demo::Advance::SocialLoginButtonManager> SLoginButtonManager;

private:
    void Start() override;
    void Update() override;

    float copiedShowTime = 0;
};

void LayOutSetting(Engine::Object& root);
