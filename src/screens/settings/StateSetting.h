#pragma once

#include "screens/settings/OptionsPopup.h"

/// The home screen's settings: the switches, the player's id, feedback and the privacy policy.
class StateSetting final : public OptionsPopup {
public:
    /// Opens a mail to support, with what they need to know about the device.
    static void SendEmail();

    void OnEnter(bool) override { OptionsPopup::OnEnter(true); }
    void OnExit(bool) override { OptionsPopup::OnExit(true); }
    void UpdateTextPlayerID();

    void OnCloseClicked();
    void OnMailUsClicked() { SendEmail(); }
    void OnCopyUserIDClicked();
    void OnPrivacyPolicyClicked();

    Engine::Handle<Engine::Text> textPlayerID;
    /// A column for the account's buttons, up to 760 x 520; the popup grows with it.
    Engine::Handle<Engine::Object> panelButtonFB;

private:
    void Update() override;

    float copiedShowTime = 0;
};

void LayOutSetting(Engine::Object& root);
